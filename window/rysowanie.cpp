// The game window's drawing: the full repaint and its layers, the board, the
// rack, the exchange slots, the letter picker and the info panel.
#include <string>

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "model/litery.h"
#include "model/opcje.h"
#include "platform/tekst.h"
#include "window/ekran.h"
#include "window/geometria.h"
#include "window/graframe.h"
#include "window/tlo.h"

namespace {

wxColour ToColour(Rgb c) { return wxColour(c.red, c.green, c.blue); }

void UseFont(wxDC& dc, int points, const wxColour& colour)
{
    dc.SetFont(wxFont(wxFontInfo(points).Family(wxFONTFAMILY_DEFAULT).Bold()));
    dc.SetTextForeground(colour);
}

// The program's off-screen bitmaps, made here if start-up has not made them.
bool BuffersReady()
{
    // Creation is tried on each call while either bitmap is missing. False makes callers skip
    // their drawing.
    if (!ScreenBuffer.IsOk() || !BoardBuffer.IsOk())
        CreateScreenBuffers();
    return ScreenBuffer.IsOk() && BoardBuffer.IsOk();
}

} // namespace

const wxBitmap* GraFrame::TilePicture(Tile t) const { return TileBitmaps[LetterIndex(t)].get(); }

// Picks the bitmap by priority: the start flag, then word multiplier 2 or 3, then colour class 1,
// 2, 3 or 5, and plain otherwise. A square with word multiplier 2 and colour class 1 gets SqWord2.
const wxBitmap* GraFrame::SquarePicture(const Pole& p) const
{
    // The start square also has colour class 5: its flag comes first.
    int k = SqPlain;
    if (p.startFlag)
        k = SqStart;
    else if (p.wordMultiplier == 2)
        k = SqWord2;
    else if (p.wordMultiplier == 3)
        k = SqWord3;
    else
        switch (p.colourClass) {
        case 1: k = SqClass1; break;
        case 2: k = SqClass2; break;
        case 3: k = SqClass3; break;
        case 5: k = SqClass5; break;
        default: break;
        }
    return SquareBitmaps[k].get();
}

const wxBitmap* GraFrame::SquareTilePicture(const Pole& p) const
{
    // Empty squares give nullptr. A blank with its letter chosen shows that letter's blank bitmap,
    // while a blank still waiting shows TilePicture like any other tile.
    if (!p.tile)
        return nullptr;
    if (p.blankLetter)
        return BlankTileBitmaps[LetterIndex(p.blankLetter)].get();
    return TilePicture(p.tile);
}

void GraFrame::DrawSquare(wxDC& dc, int x, int y) const
{
    const Pole& p = Plansza[x][y];
    const wxPoint corner = SquareCorner(x, y);
    const wxBitmap* square = SquarePicture(p);
    if (square && square->IsOk()) {
        DrawIfOk(dc, square, corner.x, corner.y);
    } else {
        // Black, not what the board's buffer held there: an earlier game's
        // square, or a tile taken back.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        const wxRect area(corner, wxSize(SquarePixels, SquarePixels));
        dc.DrawRectangle(area);
        Touched(dc, area);
    }
    DrawIfOk(dc, SquareTilePicture(p), corner.x + TileInset, corner.y + TileInset);
}

// The rack belongs to the shown player, who can differ from the current one. The result is nullptr
// with no game or no such player.
Stojak* GraFrame::ShownRack() const
{
    if (!TheGra || !TheGra->player[TheGra->shown])
        return nullptr;
    return TheGra->player[TheGra->shown]->rack;
}

bool GraFrame::CurrentIsComputer() const
{
    return TheGra && TheGra->player[TheGra->current] && TheGra->player[TheGra->current]->computer;
}

// The cells list the letter tiles in LetterIndex order, skipping indices that are not letters, so
// cell n is the n-th letter found. Cells past the last letter, and indices outside 0 to
// PickerCells - 1, give 0.
Tile GraFrame::PickerCellLetter(int cell)
{
    if (cell < 0 || cell >= PickerCells)
        return 0;
    int n = 0;
    for (int i = 0; i < LetterIndexCount; ++i) {
        const Tile c = IndexLetter(i);
        if (IsLetterTile(c) && n++ == cell)
            return c;
    }
    return 0;
}

void GraFrame::ComposeScreen(wxDC& dc, bool background)
{
    // The background comes first, so every later layer draws over it.
    if (background)
        PaintBackground(dc);
    RefreshLetterPicker(dc);
    DrawPlansza(dc);
    DrawStojak(dc);
    DrawExchangeSlots(dc);
    DrawInfo(dc);
}

// Builds the whole screen in ScreenBuffer and copies it to the front canvas. frontComposed is set
// only when all the buffers exist, so OnPaint keeps retrying until then.
void GraFrame::ComposeFront(bool background)
{
    if (!BuffersReady() || !frontBuffer.IsOk())
        return;
    wxMemoryDC buffer(ScreenBuffer);
    ComposeScreen(buffer, background);
    FrontCanvas front(this, wxRect(GameWindowSize));
    front.Blit(wxPoint(0, 0), GameWindowSize, &buffer, wxPoint(0, 0), wxCOPY, false);
    frontComposed = true;
}

void GraFrame::OnPaint(wxPaintEvent&)
{
    // The screen shows the front buffer, with the dragged tile over it.
    if (!frontComposed)
        ComposeFront(true);
    wxPaintDC window(this);
    // Without a composed front, the screen is drawn straight into the window. The drag image is
    // painted last, over everything.
    if (frontComposed) {
        wxMemoryDC front(frontBuffer);
        window.Blit(wxPoint(0, 0), GameWindowSize, &front, wxPoint(0, 0), wxCOPY, false);
    } else {
        ComposeScreen(window, true);
    }
    if (DragState == DragDragging && dragImage)
        dragImage->Paint(window);
}

void GraFrame::Redraw(bool background) { ComposeFront(background); }

// Covers the clipping box, or the whole window when no clip is set, and then removes the clip.
// Callers set a clip just before this call, and what they draw afterwards is not clipped.
void GraFrame::PaintBackground(wxDC& dc)
{
    wxRect clip;
    dc.GetClippingBox(clip);
    Touched(dc, clip.IsEmpty() ? wxRect(GameWindowSize) : clip.Intersect(wxRect(GameWindowSize)));
    TileBackground(dc, backgroundBitmap.get(), GetClientSize());
    dc.DestroyClippingRegion();
}

// All squares are redrawn into BoardBuffer, marks for this turn's tiles are added when
// highlighting is on, and the buffer is copied to BoardArea. Nothing is drawn in picker view.
void GraFrame::DrawPlansza(wxDC& dc)
{
    if (!boardView || !BuffersReady())
        return;
    wxMemoryDC board(BoardBuffer);
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            DrawSquare(board, x, y);
    if (tura.highlight) {
        board.SetPen(*wxBLACK_PEN);
        board.SetBrush(*wxWHITE_BRUSH);
        DrawPlacedMarks(board);
    }
    dc.Blit(BoardArea.GetTopLeft(), BoardArea.GetSize(), &board, wxPoint(0, 0), wxCOPY, false);
    Touched(dc, BoardArea);
}

void GraFrame::DrawPlacedMarks(wxDC& dc)
{
    for (int i = 0; i < tura.placedCount; ++i) {
        const wxPoint corner = SquareCorner(tura.placedSquares[i].x, tura.placedSquares[i].y);
        dc.DrawRoundedRectangle(corner.x + MarkInset, corner.y + MarkInset, MarkSize, MarkSize,
                                MarkCorner);
    }
}

void GraFrame::OnToggleBoardView(wxCommandEvent&) { SetBoardView(!boardView); }

void GraFrame::SetBoardView(bool board)
{
    // The pass, exchange and close buttons show only outside board view. Leaving the board redraws
    // the whole screen with its background.
    boardView = board;
    passButton->Show(!boardView);
    exchangeButton->Show(!boardView);
    closeButton->Show(!boardView);
    if (!boardView) {
        Redraw(true);
        return;
    }
    // Only the board and the rack change: the rest stays as it is.
    FrontCanvas front(this);
    {
        wxDCClipper clip(front, BoardArea);
        DrawPlansza(front);
    }
    DrawStojak(front);
}

void GraFrame::DrawStojak(wxDC& dc)
{
    // While a move is pending the rack area is painted over, and PaintBackground removes that
    // clip. On a computer's turn nothing is drawn.
    if (tura.pending) {
        // No rack while a move waits for its answer.
        dc.SetClippingRegion(RackArea);
        PaintBackground(dc);
        return;
    }
    const Stojak* rack = ShownRack();
    if (CurrentIsComputer() || !rack)
        return;
    // The clipper keeps the rack picture and tiles inside RackArea and lifts the clip when the
    // method ends.
    wxDCClipper clip(dc, RackArea);
    DrawIfOk(dc, rackBitmap.get(), RackArea.x, RackArea.y);
    for (int i = 0; i < RackSlots; ++i)
        if (rack->slots[i])
            DrawIfOk(dc, TilePicture(rack->slots[i]), RackTileX + SlotPixels * i, RackTileY);
}

void GraFrame::DrawExchangeSlots(wxDC& dc)
{
    if (boardView)
        return;
    for (int i = 0; i < RackSlots; ++i) {
        const int x = ExchangeSlotX + SlotPixels * i;
        DrawIfOk(dc, exchangeSlotBitmap.get(), x, ExchangeSlotY);
        Tile letter = tura.exchangeSlots[i];
        if (!letter && i == tura.highlightedExchangeSlot)
            letter = draggedLetter; // preview of the drop
        if (letter)
            DrawIfOk(dc, TilePicture(letter), x + TileInset, ExchangeSlotY + TileInset);
    }
}

// Cell n sits at column n % PickerColumns and row n / PickerColumns, the layout PickerCellAt reads
// back. With n = PickerColumns + 2, it lands in column 2 of row 1.
void GraFrame::DrawLetterPicker(wxDC& dc)
{
    if (boardView)
        return;
    for (int n = 0; n < PickerCells; ++n)
        DrawIfOk(dc, BlankTileBitmaps[LetterIndex(PickerCellLetter(n))].get(),
                 PickerArea.x + PickerCellPixels * (n % PickerColumns),
                 PickerArea.y + PickerCellPixels * (n / PickerColumns));
}

void GraFrame::RefreshLetterPicker(wxDC& dc)
{
    if (boardView)
        return;
    // The picker shows only while some blank on the board lacks its letter. Otherwise its area
    // gets the background.
    if (tura.blankCount > tura.blanksLettered) {
        DrawLetterPicker(dc);
        return;
    }
    dc.SetClippingRegion(PickerArea);
    PaintBackground(dc);
}

// Only the name is shortened with an ellipsis, so the tile count in brackets stays whole. A null
// name counts as empty.
wxString PlayerRow(wxDC& dc, const char* name, int tiles, int width)
{
    const wxString whole = ToWx(name ? name : ""), count = " (" + std::to_string(tiles) + ")";
    if (dc.GetTextExtent(whole + count).x <= width)
        return whole + count;
    return wxControl::Ellipsize(whole, dc, wxELLIPSIZE_END, width - dc.GetTextExtent(count).x)
           + count;
}

// The status line is redrawn in every view, and the info panel only in picker view. Each
// SetClippingRegion is lifted by the PaintBackground after it, so the text is drawn unclipped.
void GraFrame::DrawInfo(wxDC& dc)
{
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    UseFont(dc, 8, ToColour(TextColour));
    dc.SetClippingRegion(StatusArea);
    PaintBackground(dc);
    const wxString status = ToWx(statusLine);
    dc.DrawText(status, StatusTextAt);
    Touched(dc, wxRect(StatusTextAt, dc.GetTextExtent(status)));
    if (boardView)
        return;
    // The player list, the bag and the hint lines.
    Touched(dc, InfoPanelArea);

    dc.SetClippingRegion(InfoPanelArea);
    PaintBackground(dc);
    if (TheGra) {
        for (int i = 0; i < TheGra->players; ++i) {
            const Gracz* g = TheGra->player[i];
            if (!g)
                continue;
            // Player i's row sits PlayerRowPitch * i down, and the current player's row uses
            // HighlightColour.
            const int y = PlayerRowPitch * i;
            UseFont(dc, 10, ToColour(i == TheGra->current ? HighlightColour : TextColour));
            // Up to the bag: a long name does not run under it.
            dc.DrawText(PlayerRow(dc, g->name, g->rack ? g->rack->Count() : 0,
                                  PlayerRowEnd - PlayerRowX),
                        PlayerRowX, y);
            dc.DrawText(ToWx(std::to_string(g->score).c_str()), PlayerScoreX, y);
        }
    }
    DrawIfOk(dc, bagBitmap.get(), BagX, BagY);
    UseFont(dc, 11, *wxWHITE);
    dc.DrawText(ToWx(std::to_string(TheGra ? TheGra->tilesLeft : 0).c_str()), BagCountAt);
    UseFont(dc, 8, ToColour(TextColour));
    dc.DrawText(ToWx(hintLine1), HintLine1At);
    dc.DrawText(ToWx(hintLine2), HintLine2At);
}

// (ox, oy) is the square just left, and hoverSquare is the one now under the stylus; when both are
// the same, nothing is drawn. The old square is redrawn. Then a free new square gets the dragged
// tile drawn in it, while an occupied one gets its own tile again with the image shown over it.
void GraFrame::DragOverSquare(wxDC& dc, int ox, int oy)
{
    if (!boardView)
        return;
    const Punkt h = hoverSquare;
    if (ox == h.x && oy == h.y)
        return;
    if (ox > 0)
        DrawSquare(dc, ox, oy);
    if (h.x <= 0)
        return;
    const wxPoint corner = SquareCorner(h.x, h.y);
    const int left = corner.x + TileInset, top = corner.y + TileInset;
    if (CanPlaceAt(h.x, h.y)) {
        // The tile shows snapped into the free square; the image stays hidden.
        DrawIfOk(dc, TilePicture(draggedLetter), left, top);
        return;
    }
    DrawIfOk(dc, SquareTilePicture(Plansza[h.x][h.y]), left, top);
    if (dragImage)
        dragImage->Show();
}
