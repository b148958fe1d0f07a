#pragma once
// An SVG document drawn into PNG bytes with librsvg and cairo, so that a map's PNG holds every
// line, mark and label its SVG holds, at the document's own size in pixels.
#include <string>

// CommandFailure when librsvg cannot read the document or cairo cannot write the picture.
std::string RasteriseSvg(const std::string& svg);
