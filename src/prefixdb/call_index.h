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
  std::string keys;                    // the texts one after the other, in the order they were added
  std::vector<std::uint32_t> keyEnds;  // where each text ends in keys
  std::vector<std::uint64_t> hashes;   // parallel to keyEnds: CallKeyHash of each text
  std::vector<CallMatch> matches;      // parallel to keyEnds
  std::vector<std::uint32_t> slots;    // 0 free, else 8 bits of the key's hash and its place + 1
};

// The index holds at most this many texts of this many characters in all; more are not added.
inline constexpr std::size_t kMaxCallIndexKeys = (std::size_t{1} << 24) - 2;
inline constexpr std::size_t kMaxCallIndexCharacters = 0xFFFFFFFFu;

// The hash of a text, built one character at a time (64-bit FNV-1a), so that every start of a
// call is hashed in one pass: CallKeyHash("K1") == NextCallKeyHash(CallKeyHash("K"), '1').
inline constexpr std::uint64_t kEmptyCallKeyHash = 0xcbf29ce484222325u;
inline constexpr std::uint64_t NextCallKeyHash(std::uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
}
std::uint64_t CallKeyHash(std::string_view key);

// Makes room for `keys` texts; the index is emptied.
void ReserveCallIndex(CallIndex& index, std::size_t keys);

// The number of texts.
inline std::size_t CallIndexSize(const CallIndex& index) { return index.keyEnds.size(); }

// Adds a text; one that is there already keeps its match. Grows when 2/3 full.
void AddToCallIndex(CallIndex& index, std::string_view key, const CallMatch& match);

// The match of a text; nullptr when it is not there. The texts are compared only when their
// whole hashes are equal, so a search costs the length of the text once.
const CallMatch* FindInCallIndex(const CallIndex& index, std::string_view key);

// The same with the text's CallKeyHash given.
const CallMatch* FindInCallIndex(const CallIndex& index, std::string_view key, std::uint64_t hash);
