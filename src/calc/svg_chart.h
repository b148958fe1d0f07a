#pragma once
// The charts tarvolin-calc draws, as SVG documents written by hand.
#include <array>
#include <string>

// The 24-hour MUF and FOT curves (MHz by UTC hour) with labelled axes and the amateur bands as
// horizontal lines. Hours whose value is not a finite number leave a gap in the curve.
std::string ForecastChartSvg(const std::string& title, const std::array<float, 24>& muf,
                             const std::array<float, 24>& fot);

// A polar chart of MUF and FOT by bearing (index i = 10 i degrees, north up, clockwise), with
// frequency rings and bearing spokes.
std::string RadialChartSvg(const std::string& title, const std::array<float, 36>& muf,
                           const std::array<float, 36>& fot);
