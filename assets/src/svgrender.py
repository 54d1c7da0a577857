"""Renders SVG text to a PNG file.

Uses `rsvg-convert` when it is on PATH, otherwise librsvg and cairo through
ctypes (both ship with any desktop Linux), so regenerating the pictures needs
nothing beyond Python and ImageMagick.
"""
import ctypes
import shutil
import subprocess


class _Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double),
                ("w", ctypes.c_double), ("h", ctypes.c_double)]


_libs = None


def _load():
    global _libs
    if _libs is None:
        rsvg = ctypes.CDLL("librsvg-2.so.2")
        cairo = ctypes.CDLL("libcairo.so.2")
        gobj = ctypes.CDLL("libgobject-2.0.so.0")
        rsvg.rsvg_handle_new_from_data.restype = ctypes.c_void_p
        rsvg.rsvg_handle_new_from_data.argtypes = [ctypes.c_char_p, ctypes.c_size_t, ctypes.c_void_p]
        rsvg.rsvg_handle_render_document.argtypes = [ctypes.c_void_p, ctypes.c_void_p,
                                                     ctypes.POINTER(_Rect), ctypes.c_void_p]
        cairo.cairo_image_surface_create.restype = ctypes.c_void_p
        cairo.cairo_image_surface_create.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_int]
        cairo.cairo_create.restype = ctypes.c_void_p
        cairo.cairo_create.argtypes = [ctypes.c_void_p]
        cairo.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
        cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]
        gobj.g_object_unref.argtypes = [ctypes.c_void_p]
        _libs = (rsvg, cairo, gobj)
    return _libs


def render(svg_text, width, height, out_png):
    data = svg_text.encode("utf-8")
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", out_png],
                       input=data, check=True)
        return
    rsvg, cairo, gobj = _load()
    err = ctypes.c_void_p()
    handle = rsvg.rsvg_handle_new_from_data(data, len(data), ctypes.byref(err))
    if not handle:
        raise RuntimeError("SVG did not parse: " + svg_text[:200])
    surface = cairo.cairo_image_surface_create(0, width, height)  # CAIRO_FORMAT_ARGB32
    cr = cairo.cairo_create(surface)
    ok = rsvg.rsvg_handle_render_document(handle, cr, ctypes.byref(_Rect(0, 0, width, height)),
                                          ctypes.byref(err))
    status = cairo.cairo_surface_write_to_png(surface, out_png.encode())
    cairo.cairo_destroy(cr)
    cairo.cairo_surface_destroy(surface)
    gobj.g_object_unref(handle)
    if not ok or status != 0:
        raise RuntimeError("rendering failed for " + out_png)
