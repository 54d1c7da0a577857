/*
 * Indexes the playlist channels by folded id and names once, so that each guide channel offered
 * costs a few hash lookups instead of a walk over the playlist. offer() tries its keys, and
 * consider() keeps the best candidate per playlist channel in m_best.
 */
#include "guide/channel_matcher.h"

namespace nv::guide {

QString ChannelMatcher::nameKey(QStringView s)
{
    QString folded = s.toString().trimmed().toCaseFolded();
    folded.replace(QLatin1Char('_'), QLatin1Char(' '));
    return folded;
}

ChannelMatcher::ChannelMatcher(const QList<PlaylistChannel>& channels, const Manual& manual)
    : m_best(channels.size())
{
    // Channels sharing a key are all listed under it, so one guide channel can serve several.
    // Blank fields are left out, or they would match blank guide names.
    for (int i = 0; i < channels.size(); ++i) {
        const PlaylistChannel& c = channels[i];
        if (!c.tvgId.trimmed().isEmpty())
            m_byId[idKey(c.tvgId.trimmed())].append(i);
        if (!c.tvgName.trimmed().isEmpty())
            m_byTvgName[nameKey(c.tvgName)].append(i);
        if (!c.name.trimmed().isEmpty())
            m_byName[c.name.trimmed().toCaseFolded()].append(i);
        const auto m = manual.constFind(c.id);
        if (m != manual.constEnd())
            m_manual[qMakePair(m->first, idKey(m->second))].append(i);
    }
}

bool ChannelMatcher::consider(int channelIndex, qint64 key, int pass, int sourceIndex)
{
    Choice& best = m_best[channelIndex];
    // Equal passes lose, which keeps the first offer. After a pass 2 match, another 2 is refused
    // but a 1 replaces it.
    if (pass >= best.pass)
        return false;
    best = Choice{key, pass, sourceIndex};
    return true;
}

bool ChannelMatcher::offer(qint64 key, int sourceIndex, const QString& sourceUrl, const QByteArray& xmltvId,
                           const QList<QByteArray>& displayNames)
{
    bool taken = false;
    const QString id = idKey(QString::fromUtf8(xmltvId).trimmed());
    if (!m_manual.isEmpty())
        for (int i : m_manual.value(qMakePair(sourceUrl, id)))
            taken |= consider(i, key, 0, sourceIndex);
    for (int i : m_byId.value(id))
        taken |= consider(i, key, 1, sourceIndex);
    for (const QByteArray& n : displayNames) {
        const QString name = QString::fromUtf8(n);
        if (!m_byTvgName.isEmpty())
            for (int i : m_byTvgName.value(nameKey(name)))
                taken |= consider(i, key, 2, sourceIndex);
        // Underscores count here: "News_One" does not match "News One".
        for (int i : m_byName.value(name.trimmed().toCaseFolded()))
            taken |= consider(i, key, 3, sourceIndex);
    }
    return taken;
}

}  // namespace nv::guide
