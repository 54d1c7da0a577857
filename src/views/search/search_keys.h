#pragma once

namespace nv {

// The keyboard moves of the search screen over its result rows: channels,
// movies, series, and the guide's programmes under them.
// Pure: the screen applies the move it is given.
struct SearchKeys {
    enum Row { None = 0, Channels, Movies, Series, Programmes };
    enum Key { Right, Left, Down, Up, Enter, Other };

    struct Position {
        Row row = None;
        int index = -1;
    };

    struct Move {
        bool handled = false;
        Position to;              // the selection after the key
        bool scroll = false;      // scroll the row (and the page) to it
        bool focusBox = false;    // the search box takes the focus
        bool open = false;        // open the result at `to`
    };

    // `counts` are the result counts of the channel, movie, series and
    // programme rows.
    static Move move(Key key, Position at, const int (&counts)[4]);
};

}  // namespace nv
