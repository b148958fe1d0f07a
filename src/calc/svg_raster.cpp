/*
 * Parses the SVG text, renders it on an in-memory cairo surface of the document's pixel size and
 * collects the encoded PNG in a string. Each library object is held by a unique_ptr with its own
 * release type, so a CommandFailure thrown at any stage frees what was made before it. The steps
 * depend on each other in that order: handle, size, surface, context, rendering, encoding.
 */
#include "calc/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "calc/calc_session.h"

namespace {

// These release types let unique_ptr call the C libraries' own functions; it skips them for a null
// pointer.
struct GObjectRelease {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

}  // namespace

// g++ says ASan is on with __SANITIZE_ADDRESS__, clang with __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVOLIN_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARVOLIN_ADDRESS_SANITIZER
#endif

#ifdef TARVOLIN_ADDRESS_SANITIZER
// Under the leak checker: fontconfig keeps its configuration and font caches for the life of the
// process (freed only at FcFini, which pango never calls), so they are not the program's leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

// Cairo may hand over the PNG in several pieces, so each is appended to the string that closure
// points to.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string RasteriseSvg(const std::string& svg) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectRelease> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) {
    // The message is copied before g_error_free releases the memory it lies in.
    const std::string message = error != nullptr ? error->message : "unknown fault";
    if (error != nullptr) g_error_free(error);
    throw CommandFailure("the map picture could not be drawn: " + message);
  }
  double width = 0, height = 0;
  // Written as !(width >= 1) rather than width < 1 so that a NaN is refused too.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) == FALSE || !(width >= 1) ||
      !(height >= 1)) {
    throw CommandFailure("the map picture could not be drawn: the document has no size in pixels");
  }
  // Rounded up so that a fractional size loses no edge: 760.2 needs 761 pixels. Cairo reports a
  // failed creation through an error status on the surface, not a null pointer.
  std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(std::ceil(width)), int(std::ceil(height))));
  std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
  // The viewport keeps the unrounded size, so the drawing is not stretched to the rounded surface.
  const RsvgRectangle viewport = {0, 0, width, height};
  if (rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error) == FALSE) {
    const std::string message = error != nullptr ? error->message : "unknown fault";
    if (error != nullptr) g_error_free(error);
    throw CommandFailure("the map picture could not be drawn: " + message);
  }
  // Finishes pending drawing before the pixels are read for the PNG.
  cairo_surface_flush(surface.get());
  std::string png;
  if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS) {
    throw CommandFailure("the map picture could not be made");
  }
  return png;
}
