#pragma once
// Call texts (prefixes or whole calls) to what they stand for. The texts are kept in the order
// they were added; a small open-addressing table of their hashes finds them. Loading the country
// file's 27 000 aliases then touches one compact array instead of a node per text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An alias of the country file: its entity and the values it gives (indexes into the lists of
// CallTable; an alias without values of its own shares its entity's).
struct CallMatch {
  std::uint32_t entity = 0;
  std::uint32_t values = 0;
};

struct CallIndex {
  std::string keys;                   // the texts one after the other, in the order they were added
  std::vector<std::uint32_t> keyEnds; // where each text ends in keys
  std::vector<CallMatch> matches;     // parallel to keyEnds
  std::vector<std::uint32_t> slots;   // 0 free, else 8 bits of the key's hash and its place + 1
};

// The index holds at most this many texts of this many characters in all; more are not added.
inline constexpr std::size_t kMaxCallIndexKeys = (std::size_t{1} << 24) - 2;
inline constexpr std::size_t kMaxCallIndexCharacters = 0xFFFFFFFFu;

// Makes room for `keys` texts; the index is emptied.
void ReserveCallIndex(CallIndex& index, std::size_t keys);

// The number of texts.
inline std::size_t CallIndexSize(const CallIndex& index) { return index.keyEnds.size(); }

// Adds a text; one that is there already keeps its match. Grows when 2/3 full.
void AddToCallIndex(CallIndex& index, std::string_view key, const CallMatch& match);

// The match of a text; nullptr when it is not there.
const CallMatch* FindInCallIndex(const CallIndex& index, std::string_view key);
