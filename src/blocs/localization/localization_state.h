#pragma once
#include "shared/utils/enums.h"
#include <QMetaType>
#include <QString>
#include <optional>

namespace nv {

// The user's language choice of this run. Immutable: changes are made with
// copyWith. Two states are equal when both fields are.
struct LocalizationState {
    LocalizationProcessStatus status = LocalizationProcessStatus::INIT;
    // Lower case ("pt_br"); empty until the user picks a language in this run.
    QString selectedCode;

    LocalizationState copyWith(std::optional<LocalizationProcessStatus> newStatus = std::nullopt,
                               std::optional<QString> newSelectedCode = std::nullopt) const
    {
        return LocalizationState{newStatus.value_or(status), newSelectedCode.value_or(selectedCode)};
    }

    bool operator==(const LocalizationState&) const = default;
};

}  // namespace nv

Q_DECLARE_METATYPE(nv::LocalizationState)
