/*
 * Reads what the X server shows straight from the root window and drives the server's pointer, for
 * tests that check the screen rather than the toolkit's idea of it. ReadRoot turns an XImage into
 * a wxImage through the visual's colour masks; ScreenArea first syncs the toolkit's connection,
 * widens the toolkit rect to server pixels with ServerRect, then keeps the top-left pixel of each
 * scale block. ScreenWatcher shares its State with a sampling thread, and frames is read only
 * after Stop has set the flag and joined that thread.
 */
#include "tests/gui/ekran_x.h"
// Before Xlib, whose macros (None, Bool) would break GoogleTest's names.
#include "tests/gui/gui_support.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/display.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// The pixels of rect on display dpy as an image; rect is cut to the screen.
wxImage ReadRoot(Display* dpy, wxRect rect)
{
    const int screen = DefaultScreen(dpy);
    rect.Intersect(wxRect(0, 0, DisplayWidth(dpy, screen), DisplayHeight(dpy, screen)));
    // A rect cut to nothing still yields a 1x1 image, so callers always get a usable image.
    wxImage image(rect.width > 0 ? rect.width : 1, rect.height > 0 ? rect.height : 1);
    if (rect.IsEmpty())
        return image;
    XImage* x = XGetImage(dpy, RootWindow(dpy, screen), rect.x, rect.y, rect.width, rect.height,
                          AllPlanes, ZPixmap);
    if (!x)
        return image;
    // Shifts the mask down to its lowest set bit and scales the field to 0..255: a 565 red mask
    // 0xF800 gives shift 11 and mask 31, so a field of 16 becomes 16*255/31 = 131; an 8-bit mask
    // keeps the value; a zero mask gives 0.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<unsigned char>(((pixel >> shift) & mask) * 255 / (mask ? mask : 1));
    };
    for (int y = 0; y < rect.height; ++y)
        for (int xx = 0; xx < rect.width; ++xx) {
            const unsigned long p = XGetPixel(x, xx, y);
            image.SetRGB(xx, y, channel(p, x->red_mask), channel(p, x->green_mask),
                         channel(p, x->blue_mask));
        }
    XDestroyImage(x);
    return image;
}

Display* ToolkitDisplay() { return static_cast<Display*>(wxGetDisplay()); }

// The X server's pixels of rect in the toolkit's screen coordinates.
wxRect ServerRect(const wxRect& rect)
{
    // Under scale 2, the rect (10, 20, 30, 40) becomes (20, 40, 60, 80).
    const int scale = ScreenScale();
    return wxRect(rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale);
}

} // namespace

int ScreenScale()
{
    // Computed once, on the first call; a factor of 1.5 rounds to 2, and anything below 0.5 still
    // gives 1.
    static const int scale =
        std::max(1, static_cast<int>(std::lround(wxDisplay(0u).GetScaleFactor())));
    return scale;
}

wxImage ScreenArea(const wxRect& rect)
{
    Display* dpy = ToolkitDisplay();
    // Waits until the server has carried out every request sent so far, so drawing still queued on
    // this connection is on screen before the read.
    XSync(dpy, False);
    const wxImage server = ReadRoot(dpy, ServerRect(rect));
    const int scale = ScreenScale();
    if (scale == 1)
        return server;
    // Each pixel from the top left of the block of the server's pixels that it
    // covers: the block's own colour wherever the block is of one colour.
    wxImage image(std::max(1, server.GetWidth() / scale), std::max(1, server.GetHeight() / scale));
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int sx = x * scale, sy = y * scale;
            image.SetRGB(x, y, server.GetRed(sx, sy), server.GetGreen(sx, sy),
                         server.GetBlue(sx, sy));
        }
    return image;
}

wxImage WholeScreen()
{
    Display* dpy = ToolkitDisplay();
    const int s = DefaultScreen(dpy);
    // Divided here because ScreenArea multiplies back: 1920 at scale 2 becomes 960, then 1920
    // again.
    return ScreenArea(wxRect(0, 0, DisplayWidth(dpy, s) / ScreenScale(),
                             DisplayHeight(dpy, s) / ScreenScale()));
}

wxRect ClientOnScreen(const wxWindow* window)
{
    return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
}

wxImage ShownClientArea(const wxWindow* window) { return ScreenArea(ClientOnScreen(window)); }

namespace {

// Handles what the server sends for a simulated input: events come back to
// the toolkit's connection a little after the request.
void HandleInput()
{
    // The sync flushes the simulated input; three rounds of 10 ms sleep and pumping let the events
    // that come back be handled.
    XSync(ToolkitDisplay(), False);
    for (int i = 0; i < 3; ++i) {
        wxMilliSleep(10);
        PumpEvents();
    }
}

} // namespace

void PointerTo(const wxWindow* window, wxPoint p)
{
    wxUIActionSimulator().MouseMove(window->ClientToScreen(p));
    HandleInput();
}

void PointerButton(bool down)
{
    if (down)
        wxUIActionSimulator().MouseDown();
    else
        wxUIActionSimulator().MouseUp();
    HandleInput();
}

wxPoint ServerPointer()
{
    Display* dpy = ToolkitDisplay();
    Window root, child;
    int x = -1, y = -1, wx, wy;
    unsigned int mask;
    XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &x, &y, &wx, &wy, &mask);
    return wxPoint(x, y);
}

bool WindowManagerRunning()
{
    Display* dpy = ToolkitDisplay();
    // With only_if_exists set, an atom nobody has interned comes back None, meaning no window
    // manager announced itself.
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    // Asks for one window id; the property holding one item counts as running, without checking
    // that window exists.
    const bool found = XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &after, &data) ==
                           Success &&
                       items == 1;
    if (data)
        XFree(data);
    return found;
}

std::uint64_t PixelHash(const wxImage& image)
{
    // 64-bit FNV-1a over the RGB bytes; alpha is not included.
    std::uint64_t h = 1469598103934665603ull;
    const unsigned char* p = image.GetData();
    for (int i = 0, n = image.GetWidth() * image.GetHeight() * 3; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

struct ScreenWatcher::State {
    wxRect rect;
    std::atomic<bool> stop{false};
    std::vector<std::uint64_t> frames;
    std::thread thread;
};

ScreenWatcher::ScreenWatcher(const wxRect& rect) : state_(new State)
{
    state_->rect = ServerRect(rect);
    State* s = state_;
    // The thread keeps the raw State pointer; the destructor joins it through Stop before
    // deleting, so the pointer stays valid. It opens its own Display rather than sharing the
    // toolkit's connection across threads.
    s->thread = std::thread([s] {
        Display* dpy = XOpenDisplay(nullptr);
        // If no connection opens, the thread ends and Stop returns no frames.
        if (!dpy)
            return;
        while (!s->stop) {
            const std::uint64_t h = PixelHash(ReadRoot(dpy, s->rect));
            // Only changes are kept: frames A A B A record three hashes.
            if (s->frames.empty() || s->frames.back() != h)
                s->frames.push_back(h);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        XCloseDisplay(dpy);
    });
}

std::vector<std::uint64_t> ScreenWatcher::Stop()
{
    // The joinable check lets Stop run twice, as the destructor does after an explicit Stop,
    // without joining again.
    if (state_->thread.joinable()) {
        state_->stop = true;
        state_->thread.join();
    }
    return state_->frames;
}

ScreenWatcher::~ScreenWatcher()
{
    Stop();
    delete state_;
}
