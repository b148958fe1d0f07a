#include "prefixdb/call_index.h"

#include <functional>

namespace {
constexpr int kPlaceBits = 24;
constexpr std::uint32_t kPlaceMask = (std::uint32_t{1} << kPlaceBits) - 1;

// The slot to start from, and the tag that tells most other keys apart without reading them.
struct KeyHash {
  std::size_t start = 0;
  std::uint32_t tag = 0;
};

KeyHash HashOf(std::string_view key) {
  const std::size_t hash = std::hash<std::string_view>{}(key);
  return {hash, static_cast<std::uint32_t>(hash >> (8 * sizeof(std::size_t) - 8)) << kPlaceBits};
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
    if ((entry & ~kPlaceMask) == hash.tag && KeyAt(index, (entry & kPlaceMask) - 1) == key) return slot;
  }
}

bool Full(const CallIndex& index, std::size_t keys) { return 3 * keys > 2 * index.slots.size(); }

void Rehash(CallIndex& index, std::size_t keys) {
  index.slots.assign(16, 0);
  while (Full(index, keys)) index.slots.assign(2 * index.slots.size(), 0);
  for (std::size_t place = 0; place < CallIndexSize(index); ++place) {
    const std::string_view key = KeyAt(index, place);
    const KeyHash hash = HashOf(key);
    index.slots[SlotOf(index, key, hash)] = hash.tag | static_cast<std::uint32_t>(place + 1);
  }
}
}  // namespace

void ReserveCallIndex(CallIndex& index, std::size_t keys) {
  index = CallIndex{};
  index.keyEnds.reserve(keys);
  index.matches.reserve(keys);
  Rehash(index, keys);
}

void AddToCallIndex(CallIndex& index, std::string_view key, const CallMatch& match) {
  const std::size_t keys = CallIndexSize(index);
  if (keys >= kMaxCallIndexKeys || index.keys.size() + key.size() > kMaxCallIndexCharacters) return;
  if (index.slots.empty() || Full(index, keys + 1)) Rehash(index, keys + 1);
  const KeyHash hash = HashOf(key);
  const std::size_t slot = SlotOf(index, key, hash);
  if (index.slots[slot] != 0) return;
  index.keys += key;
  index.keyEnds.push_back(static_cast<std::uint32_t>(index.keys.size()));
  index.matches.push_back(match);
  index.slots[slot] = hash.tag | static_cast<std::uint32_t>(keys + 1);
}

const CallMatch* FindInCallIndex(const CallIndex& index, std::string_view key) {
  if (index.slots.empty()) return nullptr;
  const std::uint32_t entry = index.slots[SlotOf(index, key, HashOf(key))];
  return entry == 0 ? nullptr : &index.matches[(entry & kPlaceMask) - 1];
}
