#include "prefixdb/call_index.h"

#include <gtest/gtest.h>

namespace {

// Far more texts than reserved: the index grows and every text still finds its own match;
// a text added twice keeps the first.
TEST(CallIndex, GrowsAndKeepsTheFirstMatch) {
  CallIndex index;
  ReserveCallIndex(index, 2);
  for (std::uint32_t i = 0; i < 5000; ++i) AddToCallIndex(index, "K" + std::to_string(i), CallMatch{i, i + 1});
  AddToCallIndex(index, "K7", CallMatch{99999, 0});
  AddToCallIndex(index, "", CallMatch{42, 0});
  EXPECT_EQ(CallIndexSize(index), 5001u);
  for (std::uint32_t i = 0; i < 5000; ++i) {
    const CallMatch* match = FindInCallIndex(index, "K" + std::to_string(i));
    ASSERT_NE(match, nullptr) << i;
    EXPECT_EQ(match->entity, i);
    EXPECT_EQ(match->values, i + 1);
  }
  EXPECT_EQ(FindInCallIndex(index, "")->entity, 42u);
  for (const char* missing : {"K5000", "K", "k1", "K01"})
    EXPECT_EQ(FindInCallIndex(index, missing), nullptr) << missing;
  EXPECT_EQ(FindInCallIndex(CallIndex{}, "K1"), nullptr);
}

}  // namespace
