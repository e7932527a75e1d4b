// The game window's stylus input: pressing, dragging and dropping tiles, and
// the steps that lay tiles on the board and take them back.
#include <utility>

#include "model/litery.h"
#include "window/ekran.h"
#include "window/geometria.h"
#include "window/graframe.h"

namespace {

// Hit areas of the window (window/geometria.h).
int RackSlotAt(int x, int y)
{
    // Strict bounds, so a point on an edge of the hit area counts as outside. The slot is counted
    // from RackHitSlot0X, not from the left bound tested here, and -1 means no slot.
    if (x > RackTileX && x < RackHitRight && y > RackHitTop && y < RackHitBottom)
        return (x - RackHitSlot0X) / SlotPixels;
    return -1;
}

int ExchangeSlotAt(int x, int y)
{
    // The area is RackSlots slots of SlotPixels side by side: a point one pixel right of
    // ExchangeSlotX + 2 * SlotPixels gives slot 2.
    if (x > ExchangeSlotX && x < ExchangeSlotX + RackSlots * SlotPixels && y > ExchangeSlotY
        && y < ExchangeSlotY + SlotPixels)
        return (x - ExchangeSlotX) / SlotPixels;
    return -1;
}

int PickerCellAt(int x, int y)
{
    // Cells are numbered row by row, so column 1 of row 2 gives 1 + 2 * PickerColumns. The index
    // is not checked against PickerCells here; PickerCellLetter gives 0 for one out of range.
    if (x > PickerArea.x && x < PickerArea.x + PickerColumns * PickerCellPixels
        && y > PickerArea.y && y < PickerHitBottom)
        return (x - PickerArea.x) / PickerCellPixels
               + PickerColumns * ((y - PickerArea.y) / PickerCellPixels);
    return -1;
}

// The board square under a point of the board area.
bool SquareAt(int x, int y, Punkt& q)
{
    // Squares are numbered from 1: pixels 0 to SquarePixels - 1 give column 1, and pixel
    // SquarePixels gives column 2. On false, q is left as it was.
    if (x < 0 || y < 0 || x >= BoardPixels || y >= BoardPixels)
        return false;
    q = Punkt{x / SquarePixels + 1, y / SquarePixels + 1};
    return true;
}

// Board coordinates run from 1 to BoardSize, so the Punkt{-1, -1} used for no square is never on
// the board.
bool OnBoard(int x, int y) { return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize; }

} // namespace

bool GraFrame::CanPlaceAt(int x, int y) const { return OnBoard(x, y) && !Plansza[x][y].tile; }

// Lays the dragged letter on (x, y) and appends it to the turn's placed lists. TakeBackLastTile
// takes tiles back from the end of these lists, so the order of placing matters.
void GraFrame::PlaceTile(int x, int y)
{
    const Tile letter = draggedLetter;
    // A blank needs its letter chosen in the picker, which shows only outside board view, so the
    // view is switched. After the switch boardView is false, so the picker refresh below runs in
    // both cases.
    if (letter == BlankTile) {
        tura.AddBlank(Punkt{x, y});
        if (boardView)
            SetBoardView(false);
        if (!boardView) {
            FrontCanvas front(this);
            RefreshLetterPicker(front);
        }
    }
    tura.pendingScore += LetterValue(letter);
    Plansza[x][y].tile = letter;
    // Clears any letter left on the square, so a blank starts with none until the picker gives it
    // one.
    Plansza[x][y].blankLetter = 0;
    // placedLetters and placedSquares are parallel: index i of each describes the same tile, and
    // placedCount is the next free index.
    tura.placedLetters[tura.placedCount] = letter;
    tura.placedSquares[tura.placedCount] = Punkt{x, y};
    ++tura.placedCount;
    putButton->Enable(true);
    UpdateMoveStatus();
}

// Takes the last placed tile back into the first empty rack slot and returns that slot. It returns
// -1 when nothing was placed or the rack is full. To take back a given tile, MovePlacedTileLast
// must first move it to the end.
int GraFrame::TakeBackLastTile()
{
    Stojak* rack = ShownRack();
    if (!rack || tura.placedCount <= 0)
        return -1;
    const int r = rack->FirstEmpty();
    if (r >= RackSlots)
        return -1; // no room: the tile stays on the board
    --tura.placedCount;
    const Tile letter = tura.placedLetters[tura.placedCount];
    const Punkt q = tura.placedSquares[tura.placedCount];
    // ForgetBlankAt picks its entry from blankCount, so it runs before the count drops, and the
    // count never goes below 0.
    if (letter == BlankTile) {
        ForgetBlankAt(q.x, q.y);
        if (tura.blankCount > 0)
            --tura.blankCount;
        if (!boardView) {
            FrontCanvas front(this);
            RefreshLetterPicker(front);
        }
    }
    rack->slots[r] = letter;
    Plansza[q.x][q.y].tile = 0;
    UpdateLineAndStatus();
    return r;
}

// Finds this turn's tile on (x, y) and swaps it with the last one, so that TakeBackLastTile
// removes it. With A, B, C placed, a press on A's square leaves the order C, B, A. Squares holding
// tiles from earlier turns are not in the list and give false, as does any square outside board
// view.
bool GraFrame::MovePlacedTileLast(int x, int y)
{
    if (!boardView || tura.placedCount <= 0)
        return false;
    const int last = tura.placedCount - 1;
    for (int i = 0; i <= last; ++i)
        if (tura.placedSquares[i] == Punkt{x, y}) {
            std::swap(tura.placedSquares[i], tura.placedSquares[last]);
            std::swap(tura.placedLetters[i], tura.placedLetters[last]);
            return true;
        }
    return false;
}

// blankSquares holds at most two entries here. With two, forgetting the first moves the second
// down, and the last used entry is then set to {-1, -1}: with blanks at a and b, forgetting a
// leaves b and {-1, -1}. blankCount is left to the caller. blanksLettered drops only if this
// square's blank had a letter.
void GraFrame::ForgetBlankAt(int x, int y)
{
    if (tura.blankCount <= 0)
        return;
    const Punkt q{x, y};
    const int last = tura.blankCount >= 2 ? 1 : 0;
    if (last == 1 && tura.blankSquares[0] == q)
        tura.blankSquares[0] = tura.blankSquares[1];
    Pole& p = Plansza[x][y];
    if (p.blankLetter) {
        --tura.blanksLettered;
        p.blankLetter = 0;
    }
    tura.blankSquares[last] = Punkt{-1, -1};
}

// Rack slots come first, so a press on a filled slot picks that slot. In board view, a press on
// this turn's tile takes it back to the first empty rack slot and returns that slot, so the drag
// then starts from the rack like any other. The board is redrawn without the tile.
int GraFrame::PickUpTileAt(int x, int y)
{
    const Stojak* rack = ShownRack();
    if (!rack)
        return -1;
    const int s = RackSlotAt(x, y);
    if (s >= 0 && rack->slots[s])
        return s;
    Punkt q;
    if (!boardView || !SquareAt(x, y, q) || !MovePlacedTileLast(q.x, q.y))
        return -1;
    const int r = TakeBackLastTile();
    FrontCanvas front(this);
    DrawPlansza(front);
    return r;
}

// Puts an exchange letter into the first empty rack slot. With the rack full, or with an empty or
// out-of-range slot, nothing changes. The exchange button is left to RefreshExchangeSlots.
void GraFrame::ReturnExchangeTile(int slot)
{
    Stojak* rack = ShownRack();
    if (!rack || slot < 0 || slot >= RackSlots || !tura.exchangeSlots[slot])
        return;
    const int r = rack->FirstEmpty();
    if (r >= RackSlots)
        return;
    rack->slots[r] = tura.exchangeSlots[slot];
    tura.exchangeSlots[slot] = 0;
    --tura.exchangeCount;
    FrontCanvas front(this);
    DrawExchangeSlots(front);
}

void GraFrame::RefreshExchangeSlots()
{
    exchangeButton->Enable(tura.exchangeCount > 0);
    FrontCanvas front(this);
    DrawExchangeSlots(front);
}

// Skip lets the event go on to other handlers. A press in DragIdle leads to DragPressed, the first
// drag motion to DragDragging, and the release back to DragIdle.
void GraFrame::OnMouse(wxMouseEvent& event)
{
    event.Skip();
    if (!tura.inputEnabled || tura.pending || tura.gameOver || !ShownRack())
        return;
    const wxPoint pos = event.GetPosition();
    if (event.RightDown()) {
        if (DragState == DragIdle)
            OnRightPress(pos.x, pos.y);
    } else if (event.LeftDown()) {
        if (DragState == DragIdle)
            OnLeftPress(pos.x, pos.y);
    } else if (event.LeftUp()) {
        if (DragState == DragPressed) {
            // A tap: the letter stays where the press left it.
            DragState = DragIdle;
            FrontCanvas front(this);
            DrawStojak(front);
        } else if (DragState == DragDragging) {
            DropTile();
            Update();
        }
    } else if (event.Dragging()) {
        if (DragState == DragPressed)
            StartDrag(pos);
        else if (DragState == DragDragging)
            FollowStylus(pos);
        // The tile follows the stylus on the screen, motion by motion.
        Update();
    }
}

// In board view, a right press on this turn's tile sends it straight back to the rack, with no
// drag. Otherwise a right press on a filled exchange slot returns its letter, if the rack has
// room.
void GraFrame::OnRightPress(int x, int y)
{
    Punkt q;
    if (boardView) {
        if (SquareAt(x, y, q) && MovePlacedTileLast(q.x, q.y) && TakeBackLastTile() >= 0) {
            FrontCanvas front(this);
            DrawStojak(front);
            DrawPlansza(front);
            RefreshLetterPicker(front);
        }
        return;
    }
    const int e = ExchangeSlotAt(x, y);
    if (e < 0 || !tura.exchangeSlots[e] || ShownRack()->FirstEmpty() >= RackSlots)
        return;
    ReturnExchangeTile(e);
    RefreshExchangeSlots();
    UpdateMoveStatus();
    FrontCanvas front(this);
    DrawStojak(front);
    DrawExchangeSlots(front);
    DrawInfo(front);
}

void GraFrame::OnLeftPress(int x, int y)
{
    Stojak* rack = ShownRack();
    int s = PickUpTileAt(x, y);
    if (s < 0 && !boardView) {
        const int e = ExchangeSlotAt(x, y);
        // A cell past the last letter makes PickerCellLetter give 0, so the picker branch below is
        // skipped.
        const int cell = PickerCellAt(x, y);
        if (e >= 0) {
            // An exchange letter tapped back to the rack, and pressed there.
            const int r = rack->FirstEmpty();
            // r is taken before ReturnExchangeTile, which fills that same first empty slot, so s =
            // r names the slot where the letter landed.
            if (tura.exchangeSlots[e] && r < RackSlots) {
                ReturnExchangeTile(e);
                RefreshExchangeSlots();
                UpdateMoveStatus();
                FrontCanvas front(this);
                DrawInfo(front);
                s = r;
            }
        } else if (PickerCellLetter(cell) && tura.blankCount > tura.blanksLettered &&
                   tura.blanksLettered < MaxBlanks) {
            // The blank that waits for its letter gets the tapped one.
            const Punkt b = tura.AwaitingBlank();
            if (OnBoard(b.x, b.y)) {
                Plansza[b.x][b.y].blankLetter = PickerCellLetter(cell);
                ++tura.blanksLettered;
                UpdateMoveStatus();
                FrontCanvas front(this);
                RefreshLetterPicker(front);
                DrawPlansza(front);
            }
        }
    }
    if (s < 0)
        return;
    // The tile stays in its slot until the stylus moves, and StartDrag makes the gap. A release
    // before that leaves the rack as it was.
    DragState = DragPressed;
    pressedSlot = s;
    draggedLetter = rack->slots[s];
    UpdateMoveStatus();
}

// Turns a press into a drag. If the drag image cannot start, the letter goes back into its slot
// and the state returns to DragIdle.
void GraFrame::StartDrag(const wxPoint& pos)
{
    Stojak* rack = ShownRack();
    DragState = DragDragging;
    rack->slots[pressedSlot] = 0; // the gap
    dragImage = std::make_unique<TileDragImage>(TilePicture(draggedLetter));
    if (!dragImage->BeginDrag(wxPoint(0, 0), this)) {
        dragImage.reset();
        rack->slots[pressedSlot] = draggedLetter;
        DragState = DragIdle;
        return;
    }
    dragImage->Move(pos);
    {
        // The block closes the canvas before the image is shown over the redrawn rack.
        FrontCanvas front(this);
        DrawStojak(front);
    }
    dragImage->Show();
}

void GraFrame::FollowStylus(const wxPoint& pos)
{
    const int x = pos.x, y = pos.y;
    // The image is hidden while the board, rack or exchange slots under it are redrawn, and it is
    // shown again only where needed.
    dragImage->Hide();
    Punkt q;
    if (boardView && x > 0 && y > 0 && SquareAt(x, y, q)) {
        // On the same square, a free square already shows the tile snapped in, so the image
        // reappears only over an occupied one.
        if (q == hoverSquare) {
            if (!CanPlaceAt(q.x, q.y))
                dragImage->Show();
        } else {
            const Punkt old = hoverSquare;
            // hoverSquare is set before DragOverSquare, which draws the new square from it and
            // redraws the old one passed in.
            hoverSquare = q;
            FrontCanvas front(this);
            DragOverSquare(front, old.x, old.y);
        }
        dragImage->Move(pos);
        return;
    }

    Stojak* rack = ShownRack();
    bool previewed = false;
    const int r = RackSlotAt(x, y);
    const int e = ExchangeSlotAt(x, y);
    // Only a filled slot moves the gap; over the gap itself or an empty slot nothing shifts. With
    // the gap at 1 and the stylus over 4, slots 2 to 4 move to 1 to 3 and slot 4 becomes the gap.
    if (r >= 0 && rack->slots[r]) {
        // The letters between make room: the gap moves to r.
        for (int i = pressedSlot; i < r; ++i)
            rack->slots[i] = rack->slots[i + 1];
        for (int i = pressedSlot; i > r; --i)
            rack->slots[i] = rack->slots[i - 1];
        rack->slots[r] = 0;
        pressedSlot = r;
        FrontCanvas front(this);
        DrawStojak(front);
    } else if (e >= 0 && !boardView) {
        // An empty exchange slot shows the dragged letter as a preview, and the image stays hidden
        // over it. A filled slot clears the preview.
        previewed = !tura.exchangeSlots[e];
        tura.highlightedExchangeSlot = previewed ? e : -1;
        FrontCanvas front(this);
        DrawExchangeSlots(front);
    } else if (tura.highlightedExchangeSlot >= 0) {
        tura.highlightedExchangeSlot = -1;
        FrontCanvas front(this);
        DrawExchangeSlots(front);
    }

    const Punkt old = hoverSquare;
    hoverSquare = Punkt{-1, -1};
    if (old.x > 0) {
        FrontCanvas front(this);
        DragOverSquare(front, old.x, old.y);
    }
    dragImage->Move(pos);
    if (!previewed)
        dragImage->Show();
}

// Ends the drag and puts the letter on the hovered free square, or else into the previewed
// exchange slot, or else back into its rack gap. In the first two cases the rack slot stays empty.
void GraFrame::DropTile()
{
    dragImage->EndDrag();
    dragImage.reset();
    const Punkt h = hoverSquare;
    hoverSquare = Punkt{-1, -1};
    if (h.x >= 1 && CanPlaceAt(h.x, h.y)) {
        PlaceTile(h.x, h.y);
        // hoverSquare is already {-1, -1}, so DragOverSquare only redraws (h.x, h.y), now with the
        // laid tile.
        FrontCanvas front(this);
        DragOverSquare(front, h.x, h.y);
    } else if (tura.highlightedExchangeSlot >= 0) {
        tura.exchangeSlots[tura.highlightedExchangeSlot] = draggedLetter;
        tura.highlightedExchangeSlot = -1;
        ++tura.exchangeCount;
        RefreshExchangeSlots();
        UpdateMoveStatus();
        FrontCanvas front(this);
        DrawInfo(front);
    } else {
        PutTileBackInGap();
    }
    // pressedSlot is reset only after PutTileBackInGap has used it.
    DragState = DragIdle;
    pressedSlot = -1;
}

void GraFrame::PutTileBackInGap()
{
    ShownRack()->slots[pressedSlot] = draggedLetter;
    FrontCanvas front(this);
    DrawStojak(front);
}

void GraFrame::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    if (DragState != DragDragging)
        return;
    // The framework is still giving the mouse back, so the drag must not
    // release it again.
    dragImage->CaptureLost();
    CancelDrag();
}

void GraFrame::CancelDrag()
{
    if (DragState != DragDragging || !dragImage)
        return;
    // The drop never comes: take away every preview and put the tile back
    // into its gap on the rack.
    dragImage->Hide();
    const Punkt old = hoverSquare;
    hoverSquare = Punkt{-1, -1};
    {
        FrontCanvas front(this);
        if (old.x > 0)
            DragOverSquare(front, old.x, old.y);
        if (tura.highlightedExchangeSlot >= 0) {
            tura.highlightedExchangeSlot = -1;
            DrawExchangeSlots(front);
        }
    }
    dragImage->EndDrag();
    dragImage.reset();
    PutTileBackInGap();
    DragState = DragIdle;
    pressedSlot = -1;
    Update();
}
