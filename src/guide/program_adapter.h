#pragma once
#include "guide/guide_types.h"
#include "models/program_model.h"
#include "repositories/content/program_guide.h"

namespace nv::guide {

// A guide programme as the screens' programme record: title and
// description base64-encoded as the provider's guide sends them, so that
// every view shows both kinds alike. hasArchive marks one that can be replayed.
ProgramPtr toProgramModel(const GuideProgramme& p, bool hasArchive = false);

// A channel's programmes as one ProgramGuide: the list, and the first one on
// air at `now` (start < now < stop). Empty (no guide) for an empty list.
ProgramGuide toProgramGuide(const QList<GuideProgramme>& programmes, qint64 now);

}  // namespace nv::guide
