// The WWV and WCY lines of a cluster: the day's flux, A and K index.
#include "cluster/cluster_solar_line.h"

#include <gtest/gtest.h>

namespace {

struct SolarCase {
  const char* line;
  const char* flux;  // "" when the line gives none
  const char* a;
  const char* k;
};

TEST(ClusterSolarLine, WwvAndWcyLinesGiveTheDaysValues) {
  const SolarDate today{2027, 1, 5};
  // The order of the values varies, and "expK=0" must not be taken for K. In the last case a flux
  // of 9999 and a K of 12 count as not given, while A=5 from the same line is kept.
  const SolarCase cases[] = {
      {"WWV de W0MU <18>:   SFI=150, A=5, K=2, No Storms -> No Storms", "150", "5", "2"},
      {"WWV de VE7CC <00Z> :   SFI=72, A=12, K=3, Minor w/G1", "72", "12", "3"},
      {"WCY de DK0WCY-1 <13> : K=3 expK=0 A=9 R=69 SFI=128 SA=low GMF=act Au=no", "128", "9", "3"},
      {"wwv de W0MU <21>: SFI=150", "150", "", ""},
      {"WWV de W0MU <18>:   SFI=9999, A=5, K=12", "", "5", ""},
  };
  for (const SolarCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<SolarBulletin> bulletin = ReadClusterSolarLine(c.line, today);
    // Stops the test here, before an empty optional is dereferenced below.
    ASSERT_TRUE(bulletin);
    // A missing value becomes "", matching the table.
    const auto text = [](const std::optional<SolarValue>& value) { return value ? value->text : std::string(); };
    EXPECT_EQ(text(bulletin->flux), c.flux);
    EXPECT_EQ(text(bulletin->aIndex), c.a);
    EXPECT_EQ(text(bulletin->kIndex), c.k);
    if (bulletin->flux) {
      EXPECT_EQ(bulletin->flux->date, today);
    }
  }
  // Values alone are not enough: a spot comment, an announcement and a WWV line without its <hour>
  // are refused, as is one without values.
  for (const char* other : {"DX de W3LPL:  14025.0  JA1ABC  SFI=150 1234Z", "WWV de W0MU <18>: quiet",
                            "To ALL de W1AW: SFI=150 A=5 K=2", "WWV de W0MU SFI=150"}) {
    EXPECT_FALSE(ReadClusterSolarLine(other, today)) << other;
  }
}

}  // namespace
