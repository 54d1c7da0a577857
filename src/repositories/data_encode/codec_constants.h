#pragma once
#include <string_view>

// The parameters of the backend payload scramble. The backend applies the
// same rules, so these values are part of the wire format: changing any of
// them breaks every installed player against the backend (and the bundled
// server, which includes this header).
namespace nv::codec {

// The 62 characters that markers and filler are drawn from, in a fixed order.
inline constexpr std::string_view kAlphabet = "fYNBGloEpFKzh7RqeVwyvSAUTi2jXDHa1bQkx9d8LZI4u0gWMntOCJP5mr63sc";
// Added to the split position before it becomes the first marker.
inline constexpr int kShift = 9;
// The split position P is drawn from [kSplitMin, kSplitMax]; kSplitMax + kShift
// stays inside the alphabet.
inline constexpr int kSplitMin = 2;
inline constexpr int kSplitMax = 41;
// The filler length K is drawn from [0, kFillerMax]; K itself is the second marker.
inline constexpr int kFillerMax = 61;

static_assert(kAlphabet.size() == 62);
static_assert(kSplitMax + kShift < int(kAlphabet.size()));
static_assert(kFillerMax < int(kAlphabet.size()));

}  // namespace nv::codec
