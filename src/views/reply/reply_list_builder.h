#pragma once
#include "models/category_model.h"
#include "models/channel_model.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace nv {

// What the catch-up screen's browse form lists, from the catalogue and the
// screen's own choices: the categories that hold at least one channel with an
// archive (never the special ones, never the hidden ones), with how many they
// hold; the chosen category (kept when still listed, matched by record and
// then by id, else the first); its archive channels (none for an adult
// category not opened through the PIN); and the channel whose programmes are
// shown (kept when still listed; else the first one, unless it needs the PIN).
// Pure.
struct ReplyListBuilder {
    struct Input {
        CategoryList categories;   // the catalogue's channel categories
        ChannelList channels;      // the catalogue's channels
        QStringList hidden;        // hidden category ids
        CategoryPtr selectedCategory;
        QString unlockedCategoryId;  // the category opened through the PIN
        ChannelPtr channel;          // whose programmes are shown now
    };

    // What becomes of the programmes shown.
    enum class Programs {
        Keep,   // the same channel: nothing to ask for
        Clear,  // no channel (none listed, or the first needs the PIN)
        Load,   // another channel: ask for its programmes
    };

    struct Result {
        CategoryList categories;
        QList<int> counts;
        int selectedCategoryIndex = -1;
        CategoryPtr selectedCategory;
        ChannelList channels;
        int selectedChannelIndex = -1;
        ChannelPtr channel;
        Programs programs = Programs::Clear;
    };

    static Result build(const Input& in);

    // Whether a channel may only be shown after the PIN, with `open` as the category opened.
    static bool channelNeedsPin(const ChannelModel& channel, const CategoryList& catalogue,
                                const CategoryPtr& selectedCategory, const QString& unlockedCategoryId);
};

}  // namespace nv
