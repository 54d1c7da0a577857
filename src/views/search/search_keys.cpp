#include "search/search_keys.h"

namespace nv {

SearchKeys::Move SearchKeys::move(Key key, Position at, const int (&counts)[4])
{
    Move m;
    m.to = at;
    const Position firstChannel{Channels, 0};
    switch (key) {
    case Right:
    case Left:
        m.handled = true;
        if (at.row == None) {
            m.to = firstChannel;
        } else {
            const int next = at.index + (key == Right ? 1 : -1);
            if (next >= 0 && next < counts[at.row - 1])
                m.to.index = next;
        }
        break;
    case Down:
        m.handled = true;
        switch (at.row) {
        case None: m.to = firstChannel; break;
        case Channels: m.to = {Movies, 0}; m.scroll = true; break;
        case Movies: m.to = {Series, 0}; m.scroll = true; break;
        case Series:
            // The programmes row is only reached when it has results.
            if (counts[Programmes - 1] > 0) {
                m.to = {Programmes, 0};
                m.scroll = true;
            }
            break;
        case Programmes: break;
        }
        break;
    case Up:
        m.handled = true;
        switch (at.row) {
        case Channels: m.to = {None, -1}; m.focusBox = true; break;
        case None: m.to = firstChannel; break;
        case Movies: m.to = firstChannel; m.scroll = true; break;
        case Series: m.to = {Movies, 0}; m.scroll = true; break;
        case Programmes: m.to = {Series, 0}; m.scroll = true; break;
        }
        break;
    case Enter:
        // Only a result that exists opens: an empty row, or an index left
        // past the end after the results changed, does nothing.
        if (at.row != None) {
            m.handled = true;
            m.open = at.index >= 0 && at.index < counts[at.row - 1];
        }
        break;
    case Other:
        break;
    }
    return m;
}

}  // namespace nv
