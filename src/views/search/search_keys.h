#pragma once

namespace nv {

// The keyboard moves of the search screen over its three result rows.
// Pure: the screen applies the move it is given.
struct SearchKeys {
    enum Row { None = 0, Channels, Movies, Series };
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

    // `counts` are the result counts of the channel, movie and series rows.
    static Move move(Key key, Position at, const int (&counts)[3]);
};

}  // namespace nv
