// What the X server shows, read back with Xlib from the root window, where
// every mapped window is seen as a person sees it: child buttons over their
// frame, windows over each other, and nothing of a drawing that never
// reached the server. (A read through the toolkit's device contexts sees
// what the toolkit believes instead.)
#pragma once

#include <cstdint>
#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

// How many of the X server's pixels each of the toolkit's pixels is across
// (GDK_SCALE): 1, or 2 on a screen of high density.
int ScreenScale();

// The screen's pixels in rect (the toolkit's screen coordinates), read on
// the toolkit's own connection, so every request it has sent is done first.
// Under a screen scale each pixel is one of the X server's pixels it covers.
wxImage ScreenArea(const wxRect& rect);
wxImage WholeScreen();
// The client area of window in screen coordinates.
wxRect ClientOnScreen(const wxWindow* window);
// The client area of window as the screen shows it now.
wxImage ShownClientArea(const wxWindow* window);

// The X server's own pointer, driven as a person drives it: moved onto the
// window's client point p, its left button pressed or released where it
// is. Each returns once the toolkit has handled what the server sent it.
void PointerTo(const wxWindow* window, wxPoint p);
void PointerButton(bool down);
// Where the X server has its pointer, in the server's own pixels.
wxPoint ServerPointer();

// Whether a window manager has announced itself on the root window.
bool WindowManagerRunning();

// A checksum of an image's pixels, to tell frames apart.
std::uint64_t PixelHash(const wxImage& image);

// Samples the screen's rect (the toolkit's screen coordinates) from a thread
// of its own, on its own X connection, as an onlooker would see it while the
// program is busy.
class ScreenWatcher {
public:
    explicit ScreenWatcher(const wxRect& rect);
    ~ScreenWatcher();
    // Stops sampling; the hashes of the distinct frames seen, in order (a
    // frame seen again after another counts again).
    std::vector<std::uint64_t> Stop();

private:
    struct State;
    State* state_;
};
