/*
 * Fills, ticks and stores one settings panel at a time, picked by m_kind. A change of kind or
 * context runs load(), which rebuilds the rows, reads the stored setting as text and ticks the row
 * whose value is the same text. The highlight and the ticks then change only in memory, until
 * accept() turns the ticked rows back into a repository write, a language change or a clearing of
 * local content. The value strings join the two ends, so a value changed in load() must still suit
 * both what the repository returns and the matching case of accept(). Ticks and highlight are row
 * numbers and mean something only for the current rows.
 */
#include "choice_panel_model.h"
#include "blocs/content/content_bloc.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/enums.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include <QLocale>
#include <algorithm>

namespace nv {

namespace {

// Kinds other than the two named fall to channel, so the answer is meaningful only for the three
// Hide kinds. ClearHistory doesn't use it: its rows carry their content type in their value.
ContentsType hiddenType(int kind)
{
    switch (kind) {
    case ChoicePanelModel::HideMovies: return ContentsType::movie;
    case ChoicePanelModel::HideSeries: return ContentsType::series;
    default: return ContentsType::channel;
    }
}

// load() leaves these ids out of the Hide panels, so they can't be ticked there. One that is
// already stored still survives accept(), which keeps stored ids that have no row.
bool isSpecialCategory(const QString& id)
{
    return id == QLatin1String("all") || id == QLatin1String("recent") || id == QLatin1String("continue-watching")
           || id == QLatin1String("favorites");
}

}  // namespace

ChoicePanelModel::ChoicePanelModel(QObject* parent) : QAbstractListModel(parent) {}

QList<QPair<QString, QString>> ChoicePanelModel::languageRows()
{
    // Each name in its own language, the same in every interface language.
    return {{QStringLiteral("Arabic"), QStringLiteral("ar")}, {QStringLiteral("Français"), QStringLiteral("fr")},
            {QStringLiteral("Brasil"), QStringLiteral("pt_BR")}, {QStringLiteral("Português"), QStringLiteral("pt")},
            {QStringLiteral("Español"), QStringLiteral("es")}, {QStringLiteral("English"), QStringLiteral("en")},
            {QStringLiteral("Italiano"), QStringLiteral("it")}, {QStringLiteral("Deutsch"), QStringLiteral("de")},
            {QStringLiteral("Thai"), QStringLiteral("th")}, {QStringLiteral("Türkce"), QStringLiteral("tr")},
            {QStringLiteral("Ελληνικά"), QStringLiteral("el")}, {QStringLiteral("Slovák"), QStringLiteral("sk")},
            {QStringLiteral("Danska"), QStringLiteral("da")}, {QStringLiteral("Српски"), QStringLiteral("sr")},
            {QStringLiteral("हिन्दी"), QStringLiteral("hi")}, {QStringLiteral("עברית"), QStringLiteral("he")},
            {QStringLiteral("Polskie"), QStringLiteral("pl")}, {QStringLiteral("Shqiptare"), QStringLiteral("sq")},
            {QStringLiteral("български"), QStringLiteral("bg")}, {QStringLiteral("Український"), QStringLiteral("uk")},
            {QStringLiteral("Nederlands"), QStringLiteral("nl")}, {QStringLiteral("bahasa Indonesia"), QStringLiteral("id")},
            {QStringLiteral("Русский"), QStringLiteral("ru")}, {QStringLiteral("Svenska"), QStringLiteral("sv")},
            {QStringLiteral("中文"), QStringLiteral("zh")}};
}

QList<QPair<QString, int>> ChoicePanelModel::guideOffsetRows()
{
    QList<QPair<QString, int>> rows;
    // Both ends are included, which gives 53 rows. The value stays a plain number of minutes; only
    // the text is split into hours and minutes.
    for (int minutes = -720; minutes <= 840; minutes += 30) {
        // The sign is taken off before the division, as / and % would otherwise both give negative
        // parts. For -210, m is 210, so 210 / 60 is 3 and 210 % 60 is 30, shown as −03:30.
        const int m = std::abs(minutes);
        const QChar sign = minutes < 0 ? QChar(0x2212) : minutes > 0 ? QLatin1Char('+') : QChar(0x00B1);
        // Isolated left to right, so that the sign stays in front in every script.
        rows.append({QStringLiteral("\u2066%1%2:%3\u2069")
                         .arg(sign)
                         .arg(m / 60, 2, 10, QLatin1Char('0'))
                         .arg(m % 60, 2, 10, QLatin1Char('0')),
                     minutes});
    }
    return rows;
}

int ChoicePanelModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant ChoicePanelModel::data(const QModelIndex& index, int role) const
{
    // A stale or foreign index ends here, so the at() below stays within m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& r = m_rows.at(index.row());
    switch (role) {
    // A row fills either titleId or title and leaves the other empty: fixed wording has an id,
    // while names, numbers and categories come as finished text.
    case TitleIdRole: return r.titleId;
    case TitleRole: return r.title;
    case ValueRole: return r.value;
    case CheckedRole: return m_checked.contains(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> ChoicePanelModel::roleNames() const
{
    return {{TitleIdRole, "titleId"}, {TitleRole, "rowTitle"}, {ValueRole, "value"}, {CheckedRole, "checked"}};
}

void ChoicePanelModel::setContext(AppContext* context)
{
    // Setting the same context again does not reload, so ticks that were not accepted yet stay as
    // they are. The same holds for setKind().
    if (context == m_context)
        return;
    m_context = context;
    load();
    emit panelChanged();
}

void ChoicePanelModel::setKind(int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    // load() and multiple() read m_kind, so it has to be set before this call. panelChanged
    // follows last, when the rows already belong to the new kind.
    load();
    emit panelChanged();
}

QStringList ChoicePanelModel::storedHidden() const
{
    // Without a context or a storage the list is empty and load() ticks nothing. accept() checks
    // the storage itself before it saves, so this empty list is not written back in its place.
    StorageRepository* storage = m_context ? m_context->storage() : nullptr;
    return storage ? storage->getLockedCategories(hiddenType(m_kind)) : QStringList();
}

void ChoicePanelModel::load()
{
    // The whole content is replaced between begin and end of the reset. Ticks and highlight are
    // cleared with the rows, as their numbers would otherwise point into the new list.
    beginResetModel();
    m_rows.clear();
    m_checked.clear();
    m_highlighted = 0;
    SettingsRepository* settings = m_context ? m_context->settings() : nullptr;
    // Stays null unless a repository value is read below; the ticking step tests for that. The
    // multi-choice kinds leave it null.
    QString stored;
    switch (m_kind) {
    case UpdatePeriod:
        m_rows = {{QStringLiteral("auto_update_everytime"), {}, QStringLiteral("0")},
                  {QStringLiteral("auto_update_everyday"), {}, QStringLiteral("1")},
                  {QStringLiteral("auto_update_2day"), {}, QStringLiteral("2")}};
        if (settings)
            stored = QString::number(settings->contentUpdatePeriod());
        break;
    case TimeFormat:
        m_rows = {{QStringLiteral("hour_format_12"), {}, QStringLiteral("12-hour")},
                  {QStringLiteral("hour_format_24"), {}, QStringLiteral("24-hour")}};
        if (settings)
            stored = settings->timeFormat();
        break;
    case LiveSort:
        m_rows = {{QStringLiteral("string_default"), {}, QStringLiteral("default")},
                  {QStringLiteral("sort_a_z"), {}, QStringLiteral("a-z")},
                  {QStringLiteral("sort_z_a"), {}, QStringLiteral("z-a")}};
        if (settings)
            stored = settings->channelSort();
        break;
    case Language:
        for (const auto& [name, code] : languageRows())
            m_rows.append({{}, name, code});
        if (settings)
            stored = settings->languageCode();
        break;
    case GuideOffset:
        for (const auto& [text, minutes] : guideOffsetRows())
            m_rows.append({{}, text, QString::number(minutes)});
        if (settings)
            stored = QString::number(settings->guideOffsetMinutes());
        break;
    case GroupBackupSources:
    case StartWithLastChannel:
    case ReminderAutoSwitch:
    case RecordNowToProgrammeEnd:
        m_rows = {{QStringLiteral("switch_on"), {}, QStringLiteral("1")},
                  {QStringLiteral("switch_off"), {}, QStringLiteral("0")}};
        if (settings) {
            // The last branch stands for RecordNowToProgrammeEnd without naming it. A further
            // switch kind added to the case labels needs its own branch here, or it would show
            // that setting's state.
            const bool on = m_kind == GroupBackupSources     ? settings->groupBackupSources()
                            : m_kind == StartWithLastChannel ? settings->startWithLastChannel()
                            : m_kind == ReminderAutoSwitch   ? settings->reminderAutoSwitch()
                                                             : settings->recordNowToProgrammeEnd();
            stored = QLatin1String(on ? "1" : "0");
        }
        break;
    case RecordingMarginBefore:
    case RecordingMarginAfter: {
        const bool before = m_kind == RecordingMarginBefore;
        const QList<int> steps = before ? QList<int>{0, 1, 2, 3, 5, 10, 15, 30} : QList<int>{0, 2, 5, 10, 15, 30, 60};
        // The text uses the digits of the locale, the value plain QString::number() digits, so
        // that it can be compared with the stored number and read by toInt(). A stored margin of 7
        // minutes before matches no step: nothing is ticked and the highlight stays on row 0.
        for (int minutes : steps)
            m_rows.append({{}, qtTrId("recording_minutes").arg(QLocale().toString(minutes)), QString::number(minutes)});
        if (settings)
            stored = QString::number(before ? settings->recordingMarginBefore() : settings->recordingMarginAfter());
        break;
    }
    case RecordingConcurrency:
        for (int n = 1; n <= 4; ++n)
            m_rows.append({{}, QLocale().toString(n), QString::number(n)});
        if (settings)
            stored = QString::number(settings->recordingConcurrency());
        break;
    case RecordingMinFree:
        // The values are in megabytes, and the text is made from bytes. The product needs 64 bits:
        // 2048 * 1024 * 1024 is already 2147483648, one more than a 32-bit int holds.
        for (int mb : {256, 512, 1024, 2048, 5120, 10240})
            m_rows.append({{}, QLocale().formattedDataSize(qint64(mb) * 1024 * 1024, 1), QString::number(mb)});
        if (settings)
            stored = QString::number(settings->recordingMinFreeMb());
        break;
    case ClearHistory:
        // Each value is the number of a ContentsType, which accept() casts back. There is no
        // stored choice for this panel, so it opens with nothing ticked.
        m_rows = {{QStringLiteral("movies"), {}, QString::number(int(ContentsType::movie))},
                  {QStringLiteral("series"), {}, QString::number(int(ContentsType::series))},
                  {QStringLiteral("live"), {}, QString::number(int(ContentsType::channel))}};
        break;
    case HideLive:
    case HideMovies:
    case HideSeries: {
        ContentBloc* bloc = m_context ? m_context->contentBloc() : nullptr;
        // Without a bloc the panel has no rows. OK then still writes the stored ids back, because
        // none of them is listed.
        if (bloc) {
            const ContentState& s = bloc->state();
            const CategoryList& list = m_kind == HideLive     ? s.channelCategories
                                       : m_kind == HideMovies ? s.movieCategories
                                                              : s.seriesCategories;
            for (const CategoryPtr& c : list) {
                const QString id = c->id().toString();
                if (!isSpecialCategory(id))
                    m_rows.append({{}, c->title().toString(), id});
            }
        }
        const QStringList hidden = storedHidden();
        // Ticks are set by category id, so they follow a category when its place in the list
        // changes.
        for (int i = 0; i < m_rows.size(); ++i)
            if (hidden.contains(m_rows[i].value))
                m_checked.insert(i);
        break;
    }
    default: break;
    }
    // Single choice: the row of the stored value, compared as the panel
    // stores it (languages without regard to case).
    if (!multiple() && !stored.isNull()) {
        // The values within a single-choice panel differ, even without regard to case, so at most
        // one row is ticked; chosenRow() relies on that. Ignoring case lets a stored "pt_br" find
        // "pt_BR", but "pt-BR" would find nothing.
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].value.compare(stored, m_kind == Language ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
                m_checked.insert(i);
        // The update period, the time format, the language and the switches
        // open on the stored row; the sort opens on the first row but still
        // ticks its value.
        if (m_kind != LiveSort && chosenRow() >= 0)
            m_highlighted = chosenRow();
    }
    // The signals follow the end of the reset, so that a handler that reads rows or ticks finds
    // the new ones. They are sent even when the row numbers are unchanged, as the same number may
    // now stand for another choice.
    endResetModel();
    emit highlightedChanged();
    emit chosenChanged();
}

int ChoicePanelModel::chosenRow() const
{
    // A single-choice set holds one row at most, so its first element is the choice even though a
    // QSet has no order. Multi-choice panels have no single answer and give -1.
    if (multiple() || m_checked.isEmpty())
        return -1;
    return *m_checked.cbegin();
}

void ChoicePanelModel::setHighlighted(int row)
{
    // With no rows the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (m_rows.isEmpty())
        return;
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    if (row == m_highlighted)
        return;
    m_highlighted = row;
    emit highlightedChanged();
}

// The highlight stops at the ends instead of wrapping: with three rows, +1 from row 2 asks for 3,
// is clamped to 2 and sends no signal.
void ChoicePanelModel::moveHighlight(int delta) { setHighlighted(m_highlighted + delta); }

bool ChoicePanelModel::isChecked(int row) const { return m_checked.contains(row); }

// Changes ticks in memory only; nothing is stored before accept(). The highlight is left where it
// is.
void ChoicePanelModel::choose(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    QList<int> changed{row};
    if (multiple()) {
        // remove() tells whether the row was ticked, so this one call unticks it or shows that it
        // has to be ticked.
        if (!m_checked.remove(row))
            m_checked.insert(row);
    } else {
        // The rows ticked so far are collected before the set is replaced, so that their views
        // drop the tick too. Choosing row 2 while row 0 is ticked announces rows 2 and 0. Choosing
        // the ticked row again leaves it ticked, so a single choice can't be cleared this way.
        changed += m_checked.values();
        m_checked = {row};
    }
    for (int r : changed)
        emit dataChanged(index(r), index(r), {CheckedRole});
    emit chosenChanged();
}

bool ChoicePanelModel::accept()
{
    if (!m_context)
        return false;
    SettingsRepository* settings = m_context->settings();
    // For multi-choice kinds this is -1 and value stays empty; their cases read m_checked instead.
    // The settings pointer is tested case by case, because some kinds store elsewhere and work
    // without it.
    const int chosen = chosenRow();
    const QString value = chosen >= 0 ? m_rows[chosen].value : QString();
    switch (m_kind) {
    case UpdatePeriod:
        if (chosen < 0 || !settings)
            return false;
        settings->setContentUpdatePeriod(value.toInt());
        return true;
    case TimeFormat:
        if (chosen < 0 || !settings)
            return false;
        settings->setTimeFormat(value);
        return true;
    case LiveSort:
        if (chosen < 0 || !settings)
            return false;
        settings->setChannelSort(value);
        // Any sort choice also hides the catch-up mark, at once and at later starts.
        settings->setArchiveIconVisible(false);
        return true;
    case GuideOffset:
        if (chosen < 0 || !settings)
            return false;
        settings->setGuideOffsetMinutes(value.toInt());
        return true;
    case GroupBackupSources: {
        if (chosen < 0 || !settings)
            return false;
        const bool on = value == QLatin1String("1");
        // Compared before the write, since afterwards the two would agree and the message would
        // never show.
        const bool changed = on != settings->groupBackupSources();
        settings->setGroupBackupSources(on);
        if (changed)
            Dialogs::instance()->showToast(qtTrId("takes_effect_after_reload"), 50);
        return true;
    }
    case StartWithLastChannel:
        if (chosen < 0 || !settings)
            return false;
        settings->setStartWithLastChannel(value == QLatin1String("1"));
        return true;
    case ReminderAutoSwitch:
        if (chosen < 0 || !settings)
            return false;
        settings->setReminderAutoSwitch(value == QLatin1String("1"));
        return true;
    case RecordNowToProgrammeEnd:
        if (chosen < 0 || !settings)
            return false;
        settings->setRecordNowToProgrammeEnd(value == QLatin1String("1"));
        return true;
    case RecordingMarginBefore:
    case RecordingMarginAfter:
    case RecordingConcurrency:
    case RecordingMinFree: {
        if (chosen < 0 || !settings)
            return false;
        using S = SettingsRepository::Setting;
        // These four kinds share one path, as their values are all whole numbers. The last branch
        // stands for RecordingMinFree, so another kind added to the labels needs a branch of its
        // own.
        const S setting = m_kind == RecordingMarginBefore  ? S::RecordingMarginBefore
                          : m_kind == RecordingMarginAfter ? S::RecordingMarginAfter
                          : m_kind == RecordingConcurrency ? S::RecordingConcurrency
                                                           : S::RecordingMinFreeMb;
        settings->setValue(setting, value.toInt());
        return true;
    }
    case Language:
        if (chosen < 0)
            return false;
        // The language goes to the app controller, not to the settings repository, so a missing
        // repository doesn't stop it. The signal comes afterwards, and also when the ticked
        // language was already the stored one.
        m_context->app()->setSelectedLanguage(value);
        emit languageSelected(value);
        return true;
    case ClearHistory: {
        ContentBloc* bloc = m_context->contentBloc();
        if (!bloc)
            return false;
        // Walks the rows and not m_checked, because a QSet gives its elements in no fixed order.
        // The ticks remain after this, so a second accept() would clear the same types again.
        for (int row = 0; row < m_rows.size(); ++row)  // movies, series, live: in this order
            if (m_checked.contains(row))
                bloc->clearLocalContent(ContentsType(m_rows[row].value.toInt()));
        return !m_checked.isEmpty();
    }
    case HideLive:
    case HideMovies:
    case HideSeries: {
        StorageRepository* storage = m_context->storage();
        if (!storage)
            return false;
        QStringList ids;
        QSet<QString> listed;
        for (int row = 0; row < m_rows.size(); ++row) {
            // Remembers every row, ticked or not. That separates an id the user unticked, which
            // must go, from one that had no row, which must stay.
            listed.insert(m_rows[row].value);
            if (m_checked.contains(row))
                ids << m_rows[row].value;
        }
        // With a and x stored, rows a and b, and the user unticking a and ticking b, ids starts as
        // b. Then a is skipped as listed and x is added, so b and x are saved.
        for (const QString& id : storedHidden())
            if (!id.isEmpty() && !listed.contains(id) && !ids.contains(id))
                ids << id;
        // An empty list is saved too: that is how the last hidden category is shown again. Unlike
        // the single-choice panels, this returns true with nothing ticked.
        storage->saveLockedCategories(hiddenType(m_kind), ids);
        return true;
    }
    default: return false;
    }
}

}  // namespace nv
