#pragma once
#include "blocs/localization/localization_event.h"
#include "blocs/localization/localization_state.h"
#include <QCoroTask>
#include <QObject>

namespace nv {

class StorageRepository;

// Records the interface language the user chooses. One instance for the
// application; the root follows its state and switches the translations
// (see Translator). The choice is stored in the core store under
// "language-code", lower case. UI thread only.
class LocalizationBloc : public QObject {
    Q_OBJECT
public:

    explicit LocalizationBloc(StorageRepository& storage, QObject* parent = nullptr);

    const LocalizationState& state() const { return m_state; }

    // Adds a SelectLanguage event.
    Q_INVOKABLE void selectLanguage(const QString& code);
    void add(const SelectLanguage& event);

signals:
    // Delivered only when the new state differs from the previous one.
    void stateChanged(const nv::LocalizationState& state);

private:
    QCoro::Task<> _onSelectLanguage(SelectLanguage event);
    void emitState(const LocalizationState& next);

    StorageRepository& m_storage;
    LocalizationState m_state;
};

}  // namespace nv
