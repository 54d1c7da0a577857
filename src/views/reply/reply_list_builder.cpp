/*
 * Builds the browse lists in one pass in which each step feeds the next: archive counts decide the
 * categories, the chosen category decides the channels, and the channels decide what becomes of
 * the programmes. It keeps no state between calls, so the earlier choices must come in with the
 * input.
 */
#include "reply/reply_list_builder.h"
#include "channels/channel_list_builder.h"
#include "views/dialogs/parental_gate.h"
#include <QHash>

namespace nv {

bool ReplyListBuilder::channelNeedsPin(const ChannelModel& channel, const CategoryList& catalogue,
                                       const CategoryPtr& selectedCategory, const QString& unlockedCategoryId)
{
    // Stays null when the catalogue has no category with the channel's id; the PIN rule then gets
    // an empty title.
    CategoryPtr own;
    for (const CategoryPtr& c : catalogue) {
        if (c->id() == channel.categoryId()) {
            own = c;
            break;
        }
    }
    const ParentalGate::OpenCategory open = selectedCategory
        ? ParentalGate::openCategoryOf(selectedCategory->id().toString(), selectedCategory->title().toString(),
                                       unlockedCategoryId)
        : ParentalGate::OpenCategory{};
    return ParentalGate::itemNeedsPin(open, channel.name().toString(), own ? own->title().toString() : QString());
}

ReplyListBuilder::Result ReplyListBuilder::build(const Input& in)
{
    Result r;
    // Archived channels per category id. With two archived channels in "5" and one unarchived in
    // "7", it holds only "5" with 2; "7" reads as 0 and is skipped below.
    QHash<QString, int> archived;
    for (const ChannelPtr& c : in.channels) {
        if (c->tvArchived())
            ++archived[c->categoryId().toString()];
    }
    for (const CategoryPtr& c : in.categories) {
        const QString id = c->id().toString();
        if (ChannelCategoryIds::isSpecial(id) || in.hidden.contains(id) || !archived.value(id))
            continue;
        r.categories.append(c);
        r.counts.append(archived.value(id));
    }

    int index = in.selectedCategory ? int(r.categories.indexOf(in.selectedCategory)) : -1;
    // The same category may come back as a new record, so a failed record match is retried by id.
    if (index < 0 && in.selectedCategory) {
        for (int i = 0; i < r.categories.size(); ++i) {
            if (r.categories[i]->id() == in.selectedCategory->id())
                index = i;
        }
    }
    if (index < 0 && !r.categories.isEmpty())
        index = 0;
    if (index < 0)
        return r;  // nothing listed: no channel, programmes cleared
    r.selectedCategoryIndex = index;
    r.selectedCategory = r.categories[index];

    // An adult category that was not opened through the PIN lists nothing
    // playable, even when it is the one selected by default.
    const QString id = r.selectedCategory->id().toString();
    if (!ParentalGate::categoryNeedsPin(r.selectedCategory->title().toString()) || in.unlockedCategoryId == id) {
        for (const ChannelPtr& c : in.channels) {
            if (c->tvArchived() && c->categoryId().toString() == id)
                r.channels.append(c);
        }
    }

    // A locked category leaves the channel list empty, so nothing is kept here and the programmes
    // stay at Clear.
    const int kept = in.channel ? int(r.channels.indexOf(in.channel)) : -1;
    if (kept >= 0) {
        r.selectedChannelIndex = kept;
        r.channel = in.channel;
        r.programs = Programs::Keep;
    } else if (!r.channels.isEmpty()) {
        r.selectedChannelIndex = 0;
        // If the PIN is needed, row 0 is still selected, but the channel stays null and no
        // programmes are asked for.
        if (!channelNeedsPin(*r.channels[0], in.categories, r.selectedCategory, in.unlockedCategoryId)) {
            r.channel = r.channels[0];
            r.programs = Programs::Load;
        }
    }
    return r;
}

}  // namespace nv
