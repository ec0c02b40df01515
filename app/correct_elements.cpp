/*
 * Runs the modal correction of a composite symbol's elements: the user picks an element in the
 * symbol's window, then either drags it to a new place or types a new size for it on the value
 * page. A Correction saves the symbol's slot and frame, shows the correction page, and shows the
 * bitmap at its base size inside a dash-dot tracking frame. It then polls until OK, 終了, Enter or
 * the main window closing ends it. Each accepted change rebuilds the symbol and shifts its window
 * by however far the element box moved. A Quit ending puts the saved slot and frame back. Either
 * ending repaints the window, stores its placement and closes the value page.
 */
#include "app/correct_elements.h"

#include "app/polling.h"
#include "app/status_bar.h"
#include "app/symbol_gestures.h"
#include "app/text_page.h"
#include "app/value_pages.h"
#include "compose/drag_tracker.h"
#include "compose/element_correction.h"
#include "compose/rebuild_at_scale.h"
#include "platform/leading_number.h"

namespace nv {

namespace {

// The tracking frame stands 20 pixels outside the window on every side. A 100 x 60 window at (50,
// 40) of the main client gets a frame at (30, 20), 140 x 100.
constexpr int kFrameGap = 20;
constexpr Colour kFrameColour = 0xFF0000;
constexpr Colour kSelectionFrameColour = 0x0000FF;

enum class Ending { None, Ok, Quit };

class Correction {
  public:
    // saved_ is a by-value copy of the slot (record and bitmap), and savedFrame_ holds the screen
    // frame. Both are taken before anything changes, so Quit can restore them.
    Correction(App& app, int symbol, CorrectionKind kind)
        : app_(app),
          ws_(*app.ws),
          symbol_(symbol),
          kind_(kind),
          saved_(app.symbols.Slot(symbol)),
          savedFrame_(ws_.FrameRect(Window())) {}

    void Run() {
        ShowCorrectionPage(app_, symbol_, kind_ == CorrectionKind::Sizes);
        ShowAtBaseSize();
        Ending ending = Ending::None;
        while (ending == Ending::None) {
            ws_.PumpEvents(kDragWaitMs);
            ending = TakeEnding();
            // In size mode, an OK whose typed size is refused keeps the loop running, so the user
            // can type again.
            if (ending == Ending::Ok && kind_ == CorrectionKind::Sizes && !ApplyTypedSize())
                ending = Ending::None;
            if (ending != Ending::None) break;
            // This is checked after the ending, so an OK in the same pass as a close still counts
            // as OK. Otherwise a close or stalled input ends as Quit, which restores the saved
            // state.
            if (app_.loop.eventCode == event::kMainClose || ws_.EndRequested() ||
                InputStalled(ws_)) {
                ending = Ending::Quit;
                break;
            }
            // Only a press inside the symbol's own window selects an element. This loop ignores
            // presses anywhere else.
            if (ws_.LeftButtonDown() && ws_.WindowAt(ws_.CursorPos()) == Window()) Press();
        }
        Finish(ending);
    }

  private:
    WindowId Window() { return app_.symbols.Slot(symbol_).window; }
    SymbolRecord& Record() { return app_.symbols.Record(symbol_); }
    Point WindowOrigin() {
        const Rect r = ws_.ClientRect(Window());
        return {r.x, r.y};
    }

    // OK or 終了 pressed, or Enter in the value box as OK.
    Ending TakeEnding() {
        // Enter counts only while the panel's value box has the focus. The loop waits for its
        // release, so the next pass does not read the same press again.
        if (kind_ == CorrectionKind::Sizes && ws_.KeyDown(vk::kReturn) &&
            ws_.FocusWindow() == app_.windows.edit2) {
            WaitForKeyRelease(app_, vk::kReturn);
            return Ending::Ok;
        }
        // Only the OK and 終了 codes are consumed here. Any other raised code stays for the main
        // loop.
        if (!app_.loop.eventRaised) return Ending::None;
        const int code = app_.loop.eventCode;
        if (code != event::kPanelOk && code != event::kPanelQuit) return Ending::None;
        app_.loop.eventRaised = false;
        app_.loop.eventCode = event::kNone;
        return code == event::kPanelOk ? Ending::Ok : Ending::Quit;
    }

    // The bitmap alone at (0, 0), the window its size, the blue frame around it.
    void ShowAtBaseSize() {
        SymbolSlot& slot = app_.symbols.Slot(symbol_);
        const SymbolState& base = slot.record.states[1];
        // The client is resized to the bitmap and filled with the base state's back colour before
        // the copy, so nothing from a larger earlier size remains.
        ws_.SetClientSize(Window(), slot.bitmap.Width(), slot.bitmap.Height());
        Bitmap& surface = ws_.Surface(Window());
        surface.Fill(base.backColor);
        surface.CopyFrom(slot.bitmap, {0, 0, slot.bitmap.Width(), slot.bitmap.Height()}, 0, 0);
        ws_.Repaint(Window());
        const Rect window = ws_.FrameRect(Window()), client = ws_.ClientRect(app_.windows.main);
        // The frame is placed in the main window's client coordinates, hence the subtraction of
        // the client origin.
        ws_.ShowTrackingFrame(app_.windows.main,
                              {{window.x - client.x - kFrameGap, window.y - client.y - kFrameGap,
                                window.width + 2 * kFrameGap, window.height + 2 * kFrameGap},
                               FrameLine::DashDot,
                               kFrameColour});
    }

    void Press() {
        const Point cursor = ws_.CursorPos(), origin = WindowOrigin();
        // The cursor is converted to the window's client coordinates before the element hit test.
        // A press on no element just waits for the release.
        selected_ = ElementAt(Record(), {cursor.x - origin.x, cursor.y - origin.y});
        if (!selected_) {
            WaitForLeftRelease(app_);
            return;
        }
        const ElementHeader header = *ElementHeaderOf(Record(), *selected_);
        // selected_ stays set after the press, so a later size OK applies to this element.
        ShowSelection(header);
        ShowElementStatus(header, {header.elementX, header.elementY});
        if (kind_ == CorrectionKind::Positions)
            DragElement(header);
        else
            WaitForLeftRelease(app_);
    }

    // The element shown in the slot-4 window over its place, framed.
    void ShowSelection(const ElementHeader& h) {
        const WindowId shown = app_.windows.form4;
        const Bitmap& bitmap = app_.symbols.Slot(symbol_).bitmap;
        const Point origin = WindowOrigin();
        // The slot-4 window is two pixels larger than the element each way, so its filled ground
        // shows as a one-pixel frame. An element at (10, 5), 20 x 8, gives a 22 x 10 window at
        // origin + (9, 4), which puts the copy over the element's own pixels.
        ws_.SetClientSize(shown, h.elementWidth + 2, h.elementHeight + 2);
        Bitmap& surface = ws_.Surface(shown);
        surface.Fill(kSelectionFrameColour);
        surface.CopyFrom(bitmap, {h.elementX, h.elementY, h.elementWidth, h.elementHeight}, 1, 1);
        ws_.Move(shown, origin.x + h.elementX - 1, origin.y + h.elementY - 1);
        ws_.Show(shown);
        ws_.Repaint(shown);
    }

    void ShowElementStatus(const ElementHeader& h, Point at) {
        std::array<std::string, 5> texts;
        texts[0] = Record().symbolName;
        texts[1] =
            std::to_string(h.elementWidth) + " x" + std::to_string(h.elementHeight) + " ﾋﾟｸｾﾙ";
        texts[2] = "相対位置＝" + std::to_string(at.x) + " , " + std::to_string(at.y);
        texts[3] = std::string(KindName(h.elementKind));
        // The fifth status text is set only when the element has text data.
        if (const std::optional<TextSpec> spec = ElementTextOf(Record(), *selected_))
            texts[4] = "ﾌｫﾝﾄｻｲｽﾞ=" + std::to_string(int(spec->fontSize)) + "  " + spec->fontName;
        SetStatusTexts(app_, texts);
    }

    void DragElement(const ElementHeader& header) {
        const ComposeHost host = ComposeHostOf(app_);
        const WindowId shown = app_.windows.form4;
        const Rect startFrame = ws_.FrameRect(shown);
        Point at{header.elementX, header.elementY};
        DragTracker drag(host, [this] { return ws_.LeftButtonDown(); });
        bool cancelled = false;
        // Each move shifts the shown copy by the cursor's offset from the drag start and shows the
        // element's would-be place. The record itself is untouched until release.
        for (DragEvent e = drag.Next(); e != DragEvent::Released; e = drag.Next()) {
            if (e == DragEvent::Cancelled) {
                cancelled = true;
                break;
            }
            const Point moved{drag.Cursor().x - drag.Start().x, drag.Cursor().y - drag.Start().y};
            at = {header.elementX + moved.x, header.elementY + moved.y};
            ws_.Move(shown, startFrame.x + moved.x, startFrame.y + moved.y);
            ShowElementStatus(header, at);
        }
        ws_.Show(shown, false);
        // A cancelled drag, or one that ends where it started, changes nothing.
        if (cancelled || at == Point{header.elementX, header.elementY}) return;
        const std::optional<Point> boxMoved = MoveElement(Record(), *selected_, at);
        // The symbol is redrawn and its window shifted only when MoveElement reports a box offset.
        if (boxMoved) Redraw(*boxMoved);
    }

    // Size mode's OK: the typed size applied to the selected element. False when it was refused.
    bool ApplyTypedSize() {
        // With no selection, or a selection whose header is no longer found, OK is accepted and
        // nothing changes.
        if (!selected_) return true;
        const std::optional<ElementHeader> header = ElementHeaderOf(Record(), *selected_);
        if (!header) return true;
        const std::string typed = ws_.Text(app_.windows.edit2);
        std::optional<Point> boxMoved;
        if (header->elementKind == kKindText) {
            // Text elements take a bounded font size and are rebuilt at the host's dots per inch.
            // Other elements take a size that ReadTypedSize checks against the main client's size.
            const std::optional<int> size =
                ReadLeadingInt(typed, kSmallestCorrectedFontSize, kLargestCorrectedFontSize);
            if (!size) return Refuse(std::string(kFontSizeRefusal));
            boxMoved =
                ResizeTextElement(Record(), *selected_, *size, app_.symbols.host.dotsPerInch);
        } else {
            const Rect client = ws_.ClientRect(app_.windows.main);
            const TypedSize read = ReadTypedSize(typed, {client.width, client.height});
            if (!read.size) return Refuse(read.refusal);
            boxMoved = ResizeElement(Record(), *selected_, *read.size);
        }
        if (boxMoved) Redraw(*boxMoved);
        return true;
    }

    // Returns false so the caller keeps the correction open after the message.
    bool Refuse(const std::string& why) {
        ws_.Beep();
        ws_.MessageBox(app_.windows.main, std::string(kSizeRefusalTitle), why);
        return false;
    }

    // Drawn again from the base state; the window moves with the box, so the elements that
    // stayed stay on the screen too.
    void Redraw(Point boxMoved) {
        const Rect window = ws_.FrameRect(Window()), client = ws_.ClientRect(app_.windows.main);
        // A box offset of (-5, 0) moves the window 5 pixels left, so the unchanged elements keep
        // their screen places.
        ws_.Move(Window(), window.x - client.x + boxMoved.x, window.y - client.y + boxMoved.y);
        RedrawSymbol(app_.symbols, symbol_);
        ShowAtBaseSize();
    }

    void Finish(Ending ending) {
        ws_.HideTrackingFrame(app_.windows.main);
        ws_.Show(app_.windows.form4, false);
        if (ending == Ending::Quit) {
            SymbolSlot& slot = app_.symbols.Slot(symbol_);
            // Quit restores the record, bitmap and window place saved at the start, undoing every
            // move and resize made meanwhile.
            slot.record = saved_.record;
            slot.bitmap = saved_.bitmap;
            const Rect client = ws_.ClientRect(app_.windows.main);
            ws_.Move(Window(), savedFrame_.x - client.x, savedFrame_.y - client.y);
        }
        // Both endings leave the base-size view: the window is painted normally, its placement
        // stored, and the value page closed.
        PaintSymbolWindow(app_.symbols, symbol_);
        StoreWindowPlacement(app_.symbols, symbol_);
        CloseValuePage(app_);
    }

    App& app_;
    WindowSystem& ws_;
    int symbol_;
    CorrectionKind kind_;
    const SymbolSlot saved_;
    const Rect savedFrame_;
    std::optional<int> selected_;
};

}  // namespace

void CorrectElements(App& app, int symbol, CorrectionKind kind) {
    Correction(app, symbol, kind).Run();
}

}  // namespace nv
