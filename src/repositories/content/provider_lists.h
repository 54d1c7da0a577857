#pragma once
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "repositories/content/personal_lists.h"
#include "shared/utils/enums.h"
#include <QByteArray>
#include <optional>

namespace nv {

class JsonListReader;

// Turns the provider's JSON arrays into records. Pure functions, safe on a
// worker thread (one JsonListReader per thread). A list fails as a whole
// (nullopt) when its text is not a JSON array or when any object in it makes
// a record with a wrongly typed field. Elements that are not objects (null, a
// text, a number, a list) are passed over and the rest kept, the way one bad
// entry of an M3U playlist costs only itself. `json` gets padding appended.
namespace provider {

// The three special categories at the head of every category list.
CategoryList specialCategories(ContentsType type, RecordArena& arena);
void prependSpecialCategories(CategoryList& list, ContentsType type, RecordArena& arena);

std::optional<CategoryList> buildCategories(JsonListReader& reader, QByteArray& json, ContentsType type,
                                            qsizetype* elements = nullptr);
std::optional<ContentList> buildContents(JsonListReader& reader, QByteArray& json, ContentsType type,
                                         const PersonalLists& lists, qsizetype* elements = nullptr);
std::optional<ChannelList> buildChannels(JsonListReader& reader, QByteArray& json, const PersonalLists& lists,
                                         qsizetype* elements = nullptr);

}  // namespace provider
}  // namespace nv
