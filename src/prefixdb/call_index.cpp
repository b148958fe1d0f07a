#include "prefixdb/call_index.h"

namespace {
constexpr int kPlaceBits = 24;
constexpr std::uint32_t kPlaceMask = (std::uint32_t{1} << kPlaceBits) - 1;

// The whole hash, the slot to start from, and the tag that tells most other keys apart without
// reading them.
struct KeyHash {
  std::uint64_t whole = 0;
  std::size_t start = 0;
  std::uint32_t tag = 0;
};

KeyHash HashOf(std::uint64_t hash) {
  // FNV's low bits follow the last characters closely: mixed first (splitmix64's finaliser),
  // the low bits pick the slot and the top 8 make the tag.
  std::uint64_t mixed = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9u;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
  mixed ^= mixed >> 31;
  return {hash, static_cast<std::size_t>(mixed), static_cast<std::uint32_t>(mixed >> 56) << kPlaceBits};
}

std::string_view KeyAt(const CallIndex& index, std::size_t place) {
  const std::size_t begin = place == 0 ? 0 : index.keyEnds[place - 1];
  return std::string_view(index.keys).substr(begin, index.keyEnds[place] - begin);
}

// The slot that holds the key, or the free slot where it belongs.
std::size_t SlotOf(const CallIndex& index, std::string_view key, const KeyHash& hash) {
  const std::size_t mask = index.slots.size() - 1;
  for (std::size_t slot = hash.start & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = index.slots[slot];
    if (entry == 0) return slot;
    if ((entry & ~kPlaceMask) != hash.tag) continue;
    const std::size_t place = (entry & kPlaceMask) - 1;
    if (index.hashes[place] == hash.whole && KeyAt(index, place) == key) return slot;
  }
}

bool Full(const CallIndex& index, std::size_t keys) { return 3 * keys > 2 * index.slots.size(); }

void Rehash(CallIndex& index, std::size_t keys) {
  index.slots.assign(16, 0);
  while (Full(index, keys)) index.slots.assign(2 * index.slots.size(), 0);
  for (std::size_t place = 0; place < CallIndexSize(index); ++place) {
    const std::string_view key = KeyAt(index, place);
    const KeyHash hash = HashOf(index.hashes[place]);
    index.slots[SlotOf(index, key, hash)] = hash.tag | static_cast<std::uint32_t>(place + 1);
  }
}
}  // namespace

void ReserveCallIndex(CallIndex& index, std::size_t keys) {
  index = CallIndex{};
  index.keyEnds.reserve(keys);
  index.hashes.reserve(keys);
  index.matches.reserve(keys);
  Rehash(index, keys);
}

void AddToCallIndex(CallIndex& index, std::string_view key, const CallMatch& match) {
  const std::size_t keys = CallIndexSize(index);
  if (keys >= kMaxCallIndexKeys || index.keys.size() + key.size() > kMaxCallIndexCharacters) return;
  if (index.slots.empty() || Full(index, keys + 1)) Rehash(index, keys + 1);
  const KeyHash hash = HashOf(CallKeyHash(key));
  const std::size_t slot = SlotOf(index, key, hash);
  if (index.slots[slot] != 0) return;
  index.keys += key;
  index.keyEnds.push_back(static_cast<std::uint32_t>(index.keys.size()));
  index.hashes.push_back(hash.whole);
  index.matches.push_back(match);
  index.slots[slot] = hash.tag | static_cast<std::uint32_t>(keys + 1);
}

std::uint64_t CallKeyHash(std::string_view key) {
  std::uint64_t hash = kEmptyCallKeyHash;
  for (char c : key) hash = NextCallKeyHash(hash, c);
  return hash;
}

const CallMatch* FindInCallIndex(const CallIndex& index, std::string_view key) {
  return FindInCallIndex(index, key, CallKeyHash(key));
}

const CallMatch* FindInCallIndex(const CallIndex& index, std::string_view key, std::uint64_t hash) {
  if (index.slots.empty()) return nullptr;
  const std::uint32_t entry = index.slots[SlotOf(index, key, HashOf(hash))];
  return entry == 0 ? nullptr : &index.matches[(entry & kPlaceMask) - 1];
}
