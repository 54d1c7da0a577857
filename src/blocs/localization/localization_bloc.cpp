#include "blocs/localization/localization_bloc.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"

namespace nv {

LocalizationBloc::LocalizationBloc(StorageRepository& storage, QObject* parent)
    : QObject(parent), m_storage(storage)
{
}

void LocalizationBloc::selectLanguage(const QString& code)
{
    add(SelectLanguage{code});
}

void LocalizationBloc::add(const SelectLanguage& event)
{
    _onSelectLanguage(event);
}

QCoro::Task<> LocalizationBloc::_onSelectLanguage(SelectLanguage event)
{
    const QString code = event.code.trimmed().toLower();
    // Every choice, also of the language already shown, passes SELECT so
    // that observers see a fresh SELECTED.
    emitState(m_state.copyWith(LocalizationProcessStatus::SELECT));
    // The store write reaches the disk on its own; the choice is live now.
    SettingsRepository(m_storage).setLanguageCode(code);
    emitState(m_state.copyWith(LocalizationProcessStatus::SELECTED, code));
    co_return;
}

void LocalizationBloc::emitState(const LocalizationState& next)
{
    if (next == m_state)
        return;
    m_state = next;
    emit stateChanged(m_state);
}

}  // namespace nv
