// tarvolin-calc map: the terminator and the band's far edge of both maps, read back point by point
// against the sun's altitude, and the entry labels that must not cover one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/map_test_support.h"
#include "geo/angles.h"
#include "geo/great_circle.h"
#include "sun/sun_altitude.h"
#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

constexpr double kRimMiles = 180 * 69.0909;  // statute miles from the centre to the antipode
constexpr double kMilesPerRadian = 180 / 3.14159265 * 69.0909;

SvgDocument DrawnMap(const TempDirectory& directory, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"--db", directory.Path("Dx.dat"), "map", "--svg", directory.Path("map.svg"),
                                       "--pictures", directory.Path("no-pictures")});
  const CalcResult result = RunCalcWith(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  SvgDocument svg = ParseSvgDocument(directory.Read("map.svg"));
  EXPECT_TRUE(svg.wellFormed);
  return svg;
}

// The lines of path data: each "M" starts one, each "L" adds a point to it.
std::vector<std::vector<std::pair<double, double>>> Strokes(const std::string& d) { return ReadPathData(d).strokes; }

struct Moment {
  const char* date;
  int dayOfYear;
  const char* time;
  float hours;
};

// Three dates at four hours each; 2023 is not a leap year.
std::vector<Moment> Moments() {
  std::vector<Moment> moments;
  for (const auto& [date, day] : {std::pair{"06-21", 172}, {"12-21", 355}, {"03-20", 79}}) {
    for (const auto& [time, hours] : {std::pair{"00:00", 0.0f}, {"05:30", 5.5f}, {"12:00", 12.0f}, {"20:00", 20.0f}}) {
      moments.push_back({date, day, time, hours});
    }
  }
  return moments;
}

struct SunLine {
  const char* id;
  double altitude;  // degrees
};
constexpr SunLine kSunLines[] = {{"terminator", 0}, {"band-edge", -6}};

// The sun's altitude there is the line's within the drawing's rounding (a tenth of a pixel) and
// the clamp of the program's arc sine near the poles (0.08 degrees).
constexpr double kAltitudeTolerance = 0.2;

double AltitudeAt(const GeoPoint& subsolar, double northDegrees, double westDegrees) {
  return RadToDeg(
      SunAltitude(subsolar, {DegToRad(static_cast<float>(northDegrees)), DegToRad(static_cast<float>(westDegrees))}));
}

TEST(CalcMapLines, WorldMapLinesCrossTheWholeWidthOnTheirAltitudeInsideThePicture) {
  TempDirectory directory;
  for (const Moment& m : Moments()) {
    const std::string at = std::string(m.date) + " " + m.time;
    const SvgDocument svg =
        DrawnMap(directory, {"--date", m.date, "--year", "2023", "--time", m.time, "--width", "720"});
    const SvgElement& picture = *svg.ById("picture");
    const double left = picture.Number("x"), top = picture.Number("y");
    const double width = picture.Number("width"), height = picture.Number("height");
    const GeoPoint subsolar = SubsolarPoint(SunPosition(float(m.dayOfYear)), m.hours);
    const bool bandAcrossTheWidth = std::abs(RadToDeg(subsolar.latitude)) > 6;  // else it rings the night

    for (const SunLine& line : kSunLines) {
      const auto strokes = Strokes(svg.ById(line.id)->attributes.at("d"));
      ASSERT_FALSE(strokes.empty()) << at << " " << line.id;
      std::vector<std::pair<double, double>> spans;  // x from ... to of each stroke
      for (const auto& stroke : strokes) {
        double from = stroke.front().first, to = from;
        for (std::size_t i = 0; i < stroke.size(); ++i) {
          const auto [x, y] = stroke[i];
          ASSERT_GE(x, left) << at << " " << line.id;
          ASSERT_LE(x, left + width) << at << " " << line.id;
          ASSERT_GE(y, top) << at << " " << line.id;
          ASSERT_LE(y, top + height) << at << " " << line.id;
          const double north = 90 - (y - top) / height * 180, west = 180 - (x - left) / width * 360;
          EXPECT_NEAR(AltitudeAt(subsolar, north, west), line.altitude, kAltitudeTolerance)
              << at << " " << line.id << " at " << north << " N " << west << " W";
          if (i > 0) {
            EXPECT_LT(std::abs(x - stroke[i - 1].first), width / 2)
                << at << " " << line.id << ": a step round the back";
          }
          from = std::min(from, x);
          to = std::max(to, x);
        }
        spans.emplace_back(from, to);
      }
      if (line.altitude == 0 || bandAcrossTheWidth) {
        std::sort(spans.begin(), spans.end());
        double reached = left;
        for (const auto& [from, to] : spans) {
          EXPECT_LE(from, reached + 0.15) << at << " " << line.id << ": a gap at x = " << reached;
          reached = std::max(reached, to);
        }
        EXPECT_GE(reached, left + width - 0.15) << at << " " << line.id << " ends short of the right edge";
        EXPECT_LE(strokes.size(), 2u) << at << " " << line.id << ": cut once, at the date line";
      }
    }
  }
}

TEST(CalcMapLines, AzimuthalMapLinesLieOnTheirAltitudeInsideTheDisc) {
  TempDirectory directory;
  for (const Moment& m : Moments()) {
    for (const char* centre : {"40,75", "-33.9,-151.2"}) {
      const std::string at = std::string(m.date) + " " + m.time + " from " + centre;
      const SvgDocument svg = DrawnMap(
          directory, {"--azimuthal", centre, "--date", m.date, "--year", "2023", "--time", m.time, "--width", "720"});
      const SvgElement& rim = *svg.ById("rim");
      const double cx = rim.Number("cx"), cy = rim.Number("cy"), r = rim.Number("r");
      const GeoPoint subsolar = SubsolarPoint(SunPosition(float(m.dayOfYear)), m.hours);
      double latitude = 0, longitude = 0;
      std::sscanf(centre, "%lf,%lf", &latitude, &longitude);
      for (const SunLine& line : kSunLines) {
        int checked = 0;
        for (const auto& stroke : Strokes(svg.ById(line.id)->attributes.at("d"))) {
          for (const auto& [x, y] : stroke) {
            const double fromCentre = std::hypot(x - cx, y - cy);
            ASSERT_LE(fromCentre, r + 0.1) << at << " " << line.id;
            if (fromCentre > r - 20) continue;  // a tenth of a pixel is far on the Earth near the rim
            const double bearing = std::atan2(x - cx, cy - y);
            const GeoPoint place =
                DestinationPoint(DegToRad(static_cast<float>(latitude)), DegToRad(static_cast<float>(longitude)),
                                 static_cast<float>(fromCentre / r * kRimMiles / kMilesPerRadian),
                                 static_cast<float>(bearing < 0 ? bearing + 2 * 3.14159265 : bearing));
            EXPECT_NEAR(RadToDeg(SunAltitude(subsolar, place)), line.altitude, kAltitudeTolerance)
                << at << " " << line.id << " at " << x << " " << y;
            ++checked;
          }
        }
        EXPECT_GT(checked, 100) << at << " " << line.id;
      }
    }
  }
}

struct LabelBox {
  double left, top, right, bottom;
};

// The box a label takes: 6 pixels a character at font size 10, 8 above the base line, 2 below;
// in proportion at another size.
LabelBox BoxOf(const SvgElement& label, double fontSize = 10) {
  const double scale = fontSize / 10;
  const double width = 6 * scale * double(label.text.size());
  const double x = label.Number("x"), y = label.Number("y");
  const std::string anchor = label.attributes.count("text-anchor") ? label.attributes.at("text-anchor") : "start";
  const double left = anchor == "start" ? x : anchor == "end" ? x - width : x - width / 2;
  return {left, y - 8 * scale, left + width, y + 2 * scale};
}

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(CalcMapLines, EntryLabelsNeverCoverEachOtherOnEitherMap) {
  TempDirectory directory;
  // 25 entries a degree apart (6 pixels on maps 2048 wide) about 40 N 75 W, in the gray line on
  // Mar 21 at 10:58 UTC.
  std::vector<PrefixEntry> entries;
  for (int i = 0; i < 25; ++i) {
    entries.push_back({"K" + std::to_string(i), "Crowd", "N. America", 39.0f + float(i / 5), 74.0f + float(i % 5)});
  }
  directory.Write("Dx.dat", PrefixFileOf(entries));
  const std::vector<std::string> moment = {"--date", "03-21",     "--time",  "10:58", "--year",
                                           "2023",   "--entries", "--width", "2048"};
  for (const std::vector<std::string>& form : {std::vector<std::string>{}, {"--azimuthal", "40,75"}}) {
    std::vector<std::string> arguments = moment;
    arguments.insert(arguments.end(), form.begin(), form.end());
    const SvgDocument svg = DrawnMap(directory, arguments);
    const auto marks = svg.ByClass("entry");
    const auto labels = svg.ByClass("entry-label");
    ASSERT_EQ(marks.size(), 25u);
    EXPECT_GE(labels.size(), 3u) << "some room for labels";
    EXPECT_LT(labels.size(), marks.size()) << "a degree apart, not every label has room";
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const LabelBox box = BoxOf(*labels[i]);
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(Overlap(box, BoxOf(*labels[j]))) << labels[i]->text << " covers " << labels[j]->text;
      }
      // Beside its own mark (the marks come in the order of the database).
      const SvgElement& mark = *marks.at(std::size_t(std::stoi(labels[i]->text.substr(1))));
      EXPECT_LT(std::hypot(mark.Number("cx") - labels[i]->Number("x"), mark.Number("cy") - labels[i]->Number("y")), 16)
          << labels[i]->text;
    }
  }
}

// Entries about the place where the great-circle map writes "2,500 mi", due north of the centre.
TEST(CalcMapLines, EntryLabelsKeepClearOfTheDistanceRingsLabels) {
  TempDirectory directory;
  std::vector<PrefixEntry> entries;
  for (int i = 0; i < 9; ++i) {
    entries.push_back(
        {"R" + std::to_string(i), "Ring", "N. America", 75.6f + 0.6f * float(i / 3), 76.0f - 1.5f * float(i % 3)});
  }
  directory.Write("Dx.dat", PrefixFileOf(entries));
  const SvgDocument svg = DrawnMap(directory, {"--azimuthal", "40,75", "--entries", "--width", "720"});
  const auto rings = svg.ByClass("ring-label");
  const auto labels = svg.ByClass("entry-label");
  ASSERT_FALSE(rings.empty());
  EXPECT_FALSE(labels.empty());
  for (const SvgElement* ring : rings) {
    for (const SvgElement* label : labels) {
      EXPECT_FALSE(Overlap(BoxOf(*ring), BoxOf(*label))) << ring->text << " covered by " << label->text;
    }
  }
}

// The ring of 20,000 km runs 15 km inside the rim: its label stays clear of the bearing 0 above
// it, and on a small map of the bearings beside it.
TEST(CalcMapLines, RingLabelsKeepClearOfTheBearingLabels) {
  TempDirectory directory;
  for (const std::vector<std::string>& form : {std::vector<std::string>{"--km"}, {}}) {
    for (const char* width : {"200", "720", "2048"}) {
      std::vector<std::string> arguments = {"--azimuthal", "40,75", "--width", width};
      arguments.insert(arguments.end(), form.begin(), form.end());
      const SvgDocument svg = DrawnMap(directory, arguments);
      const auto rings = svg.ByClass("ring-label");
      const auto bearings = svg.ByClass("bearing-label");
      ASSERT_EQ(bearings.size(), 12u);
      ASSERT_EQ(svg.ByClass("ring").size(), 4u);
      // Every ring keeps its label but on the smallest map, where the one by the rim may find no room.
      EXPECT_GE(rings.size(), std::string(width) == "200" ? 3u : 4u) << width;
      for (const SvgElement* ring : rings) {
        for (const SvgElement* bearing : bearings) {
          EXPECT_FALSE(Overlap(BoxOf(*ring), BoxOf(*bearing, 12)))
              << ring->text << " covers the bearing " << bearing->text << " at width " << width;
        }
      }
    }
  }
}

}  // namespace
