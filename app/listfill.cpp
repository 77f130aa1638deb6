// The fill operations of the result lists: what a look-up's results (and the morphology window's forms)
// look like as rows of cells. Every cell is measured once in its font and laid out from x = 6 on its line;
// the cells of a row are counted by the same rules by which they are then placed.
#include "app/globals.h"
#include "app/listbox.h"
#include "app/mainframe.h"
#include "app/secondary.h"
#include "engine/snumbers.h"
#include "morph/menviron.h"
#include "platform/owl/gdi.h"
#include "platform/win/codepage.h"

#include <algorithm>
#include <memory>

namespace quilvera {

namespace {

// The constant texts of separator and heading cells (rows borrow them).
const char kComma[] = ", ";
const char kOpen[] = " (";
const char kClose[] = ")";
const char* const kHeadings[3] = {"*a", "*b", "*c"};

// With all five further words an overview row has 12 cells: the looked-up word, five pairs of
// separator and word, and the closing bracket.
constexpr int kMaxCompanions = 5;

// Gives an empty text for a null member or a member without a word, so callers can place the
// result unchecked.
const char* WordOf(const ConceptMember* m) {
    const char* w = m != nullptr ? m->GetWord() : nullptr;
    return w != nullptr ? w : "";
}

// Measures texts (code page 437) in the main frame's fonts on a context of the pane.
class Measurer {
public:
    explicit Measurer(TWindow& pane) {
        // A pane can be filled before its window exists. There is no client area to take a context
        // from then, so the screen's serves for measuring.
        if (pane.HWindow != nullptr)
            dc_ = std::make_unique<TClientDC>(pane);
        else
            dc_ = std::make_unique<TScreenDC>();
    }
    // Runs before dc_ is destroyed, so the main frame's font is no longer selected when the
    // context goes.
    ~Measurer() { dc_->RestoreFont(); }
    TSize Measure(const char* text, int font) {
        char ansi[256];
        // Cell texts are in code page 437 while the extent is taken from the ANSI form, so the
        // text is converted first. A null text measures as an empty one.
        OemToAnsiBounded(text != nullptr ? text : "", ansi, sizeof ansi);
        dc_->SelectObject(ViewFont(font));
        return dc_->GetTextExtent(ansi);
    }

private:
    std::unique_ptr<TDC> dc_;
};

// Places the cells of one line from left to right.
struct LineCursor {
    TQvItemList& row;
    Measurer& measure;
    int lineHeight;
    int y;
    // Callers set x for an indented line and cell for a line that continues a row, since cells are
    // numbered through the whole row and not per line.
    int x = TQvListBox::kMargin;
    int cell = 0;
    int right = 0;

    // Cells touch: with a width of 40 the first cell spans x 6 to 46 and the next begins at 46.
    // The row must already have been given enough cells by Init. Returns the index of the cell
    // just placed.
    int Place(const char* text, int16_t font, int16_t source) {
        int width = measure.Measure(text, font).cx;
        row.SetText(cell, text);
        row.SetFont(cell, font);
        row.SetSource(cell, source);
        row.SetRect(cell, x, x + width, y, y + lineHeight);
        x += width;
        right = std::max(right, x);
        return cell++;
    }
};

// The translations of a target part tagged with tag, in list order.
template <typename F>
void ForEachTagged(const ConceptPart& target, char tag, F f) {
    int16_t i = 0;
    // The index counts all members, matching or not, because it is stored as the cell's source
    // index. For the tags b, a, a the tag 'a' gives 1 and 2, not 0 and 1.
    for (const ConceptMember* m = target.GetFirst(); m != nullptr; m = m->GetNext(), ++i)
        if (m->GetTag() == tag) f(i, m);
}

int CountTagged(const ConceptPart& target, char tag) {
    int n = 0;
    ForEachTagged(target, tag, [&n](int16_t, const ConceptMember*) { ++n; });
    return n;
}

// Cells of one line of translations: the 'a' and 'b' ones with a separator between any two.
int KindCells(const ConceptPart& target) {
    // Two 'a' and one 'b' translations need 5 cells, three words and two commas. No translation
    // gives 0, not -1. The count must agree with what PlaceKinds places, as it sizes the row.
    int n = CountTagged(target, 'a') + CountTagged(target, 'b');
    return n > 1 ? 2 * n - 1 : n;
}

// Places the 'a' translations in font 0, then the 'b' ones in font 2, each but the line's first preceded
// by ", " in its font. Returns the cell of the first 'a' translation, -1 when there is none.
int PlaceKinds(LineCursor& line, const ConceptPart& target) {
    // The line may start at a later cell of the row, as in the kind list, so the test for a
    // leading comma compares with this start and not with 0.
    int first = line.cell;
    int firstA = -1;
    for (char tag : {'a', 'b'}) {
        int16_t font = tag == 'a' ? SDIDecFrame::FontSystemBold : SDIDecFrame::FontTimesLight;
        ForEachTagged(target, tag, [&](int16_t i, const ConceptMember* m) {
            if (line.cell > first) line.Place(kComma, font, TQvItemList::kSeparator);
            int c = line.Place(WordOf(m), font, i);
            if (tag == 'a' && firstA < 0) firstA = c;
        });
    }
    return firstA;
}

} // namespace

// Builds a measurer for this one call; the fills share one among all their cells instead.
TSize TQvListBox::MeasureCell(int row, int cell) {
    const TQvItemList* r = GetRow(row);
    if (r == nullptr || !r->IsCell(cell)) return TSize();
    Measurer measure(*this);
    return measure.Measure(r->GetText(cell), r->GetFont(cell));
}

TQvItemList* TQvListBox::StartFill(int r, int16_t mode, ConceptPart*& source, ConceptPart*& target) {
    TQvItemList* row = Row(r);
    if (row == nullptr) return nullptr;
    // Set before the parts are looked at, so a row that turns out empty still puts the pane into
    // the new mode. Either part can come back null, which each caller checks.
    DisplayMode = mode;
    source = TheConceptLib.GetSourcePart(r);
    target = TheConceptLib.GetTargetPart(r);
    return row;
}

void TQvListBox::FillOverviewRow(int r) {
    ConceptPart *source = nullptr, *target = nullptr;
    TQvItemList* row = StartFill(r, Overview, source, target);
    if (row == nullptr) return;
    // The mask keeps the index at 0 or 1, the two entries of a pair of panes. Cell 0 is stored
    // even if the row ends up empty.
    State.CurrentCell[PaneIndex & 1] = 0;
    if (source == nullptr || source->GetCurrent() < 0) {
        row->Init(0); // a meaning without words in the source language shows nothing
        return;
    }
    int16_t c = source->GetCurrent();
    if (target != nullptr) {
        source->Rank(*target);
    } else {
        // Without a target part the source is ranked against an empty one of the same concept, so
        // ranking takes place on both paths before the order is read.
        ConceptPart none(source->GetConcept());
        source->Rank(none);
    }
    TheConceptLib.MarkSynonyms(r);
    sNumbers order;
    source->Order(order);
    // When the order names no word although the meaning has others, one is still shown: member 1
    // if the looked-up word is member 0, otherwise member 0.
    if (order.Count() == 0 && source->GetCount() > 1) order.Append(c == 0 ? 1 : 0);
    int k = std::min<int>(order.Count(), kMaxCompanions);
    // Two further words make 6 cells: word, " (", word, ", ", word, ")". With none the brackets
    // are dropped and the single word remains.
    row->Init(k == 0 ? 1 : 2 * k + 2);

    Measurer measure(*this);
    LineCursor line{*row, measure, LineHeight, r * LineHeight};
    line.Place(WordOf(source->GetMember(c)), SDIDecFrame::FontSystemBold, c);
    for (int i = 0; i < k; ++i) {
        line.Place(i == 0 ? kOpen : kComma, SDIDecFrame::FontTimesLight, TQvItemList::kSeparator);
        line.Place(WordOf(source->GetMember(order[i])), SDIDecFrame::FontTimesLight, order[i]);
    }
    if (k > 0) line.Place(kClose, SDIDecFrame::FontTimesLight, TQvItemList::kSeparator);
    RaiseContent(line.right, line.y);
}

void TQvListBox::FillKindRow(int r) {
    ConceptPart *source = nullptr, *target = nullptr;
    TQvItemList* row = StartFill(r, Overview, source, target);
    if (row == nullptr) return;
    State.CurrentCell[PaneIndex & 1] = 0;
    if (source == nullptr || target == nullptr || source->GetCurrent() < 0) {
        row->Init(0);
        return;
    }
    // Classification tags the target's members with respect to the source's current member. It has
    // to come before KindCells and PlaceKinds, which both read the tags.
    target->Classify(*source, 0);
    row->Init(KindCells(*target));
    Measurer measure(*this);
    LineCursor line{*row, measure, LineHeight, r * LineHeight};
    PlaceKinds(line, *target);
    RaiseContent(line.right, line.y);
}

// Needs no target part, so it sets the mode itself instead of going through StartFill.
void TQvListBox::FillMemberList(int r) {
    TQvItemList* row = Row(r);
    if (row == nullptr) return;
    DisplayMode = MemberList;
    ConceptPart* source = TheConceptLib.GetSourcePart(r);
    if (source == nullptr) {
        row->Init(0);
        return;
    }
    row->Init(source->GetCount());
    Measurer measure(*this);
    int16_t i = 0;
    int right = 0, bottom = 0;
    for (const ConceptMember* m = source->GetFirst(); m != nullptr; m = m->GetNext(), ++i) {
        LineCursor line{*row, measure, LineHeight, i * LineHeight};
        // Each line holds one cell, so cell, line, member and source index are all the same number
        // here.
        line.cell = i;
        line.Place(WordOf(m), SDIDecFrame::FontSystem, i);
        right = std::max(right, line.right);
        bottom = line.y;
        if (i == source->GetCurrent()) State.CurrentCell[PaneIndex & 1] = i;
    }
    RaiseContent(right, bottom);
}

void TQvListBox::FillKindList(int r) {
    ConceptPart *source = nullptr, *target = nullptr;
    TQvItemList* row = StartFill(r, MemberList, source, target);
    if (row == nullptr) return;
    if (source == nullptr || target == nullptr) {
        row->Init(0);
        return;
    }
    // The loops below move the source's current member to classify for each line; this value picks
    // the current cell and is put back at the end.
    const int16_t remembered = source->GetCurrent();
    const int16_t members = source->GetCount();
    int cells = 0;
    // The row must know its size before any cell is placed, hence two passes. The target holds one
    // set of tags, overwritten for each member, so the second pass has to classify again.
    for (int16_t i = 0; i < members; ++i) {
        source->SetCurrent(i);
        target->Classify(*source, 0);
        cells += KindCells(*target);
    }
    row->Init(cells);
    Measurer measure(*this);
    int next = 0, right = 0, bottom = 0;
    bool currentSet = false;
    for (int16_t i = 0; i < members; ++i) {
        source->SetCurrent(i);
        target->Classify(*source, 0);
        LineCursor line{*row, measure, LineHeight, i * LineHeight};
        line.cell = next;
        int lineStart = next;
        int firstA = PlaceKinds(line, *target);
        if (line.cell > lineStart) bottom = line.y;
        next = line.cell;
        right = std::max(right, line.right);
        if (i == remembered) {
            // Without an 'a' translation the line's first cell is taken; an empty line leaves none.
            int current = firstA >= 0 ? firstA : (line.cell > lineStart ? lineStart : -1);
            State.CurrentCell[PaneIndex & 1] = static_cast<int16_t>(current);
            currentSet = true;
        }
    }
    // Reached when the source has no current member, so that no cell counts as current.
    if (!currentSet) State.CurrentCell[PaneIndex & 1] = -1;
    // The target keeps the tags of the last member classified. Whoever reads tags must classify
    // first, as the fills here do.
    source->SetCurrent(remembered);
    RaiseContent(right, bottom);
}

void TQvListBox::FillGroupedDetail(int r, int m) {
    ConceptPart *source = nullptr, *target = nullptr;
    TQvItemList* row = StartFill(r, GroupedDetail, source, target);
    if (row == nullptr) return;
    if (source == nullptr || target == nullptr || source->GetMember(m) == nullptr) {
        row->Init(0);
        State.CurrentCell[PaneIndex & 1] = -1;
        return;
    }
    const int16_t remembered = source->GetCurrent();
    // Makes m current just for the classification; the previous member is restored before the fill
    // ends.
    source->SetCurrent(static_cast<int16_t>(m));
    target->Classify(*source, 0);
    const char tags[3] = {'a', 'b', 'c'};
    int counts[3];
    int cells = 0;
    for (int k = 0; k < 3; ++k) {
        counts[k] = CountTagged(*target, tags[k]);
        // A class without translations gets no heading either. Two 'a', no 'b' and one 'c' give 3
        // + 0 + 2 = 5 cells.
        cells += counts[k] > 0 ? counts[k] + 1 : 0;
    }
    row->Init(cells);
    Measurer measure(*this);
    const int16_t fonts[3] = {SDIDecFrame::FontSystemBold, SDIDecFrame::FontTimesLight,
                              SDIDecFrame::FontTimesItalic};
    int line = 0, next = 0, right = 0, firstTranslation = -1, firstA = -1;
    for (int k = 0; k < 3; ++k) {
        if (counts[k] == 0) continue;
        // The line counter runs on through headings and translations, and each line holds one
        // cell, so a cell's index is also its line number.
        LineCursor heading{*row, measure, LineHeight, line++ * LineHeight};
        heading.cell = next;
        heading.Place(kHeadings[k], SDIDecFrame::FontSystem, TQvItemList::kSeparator);
        next = heading.cell;
        right = std::max(right, heading.right);
        ForEachTagged(*target, tags[k], [&](int16_t i, const ConceptMember* member) {
            LineCursor cursor{*row, measure, LineHeight, line++ * LineHeight};
            // Translations are indented under their heading, to x = 22 with the initial character
            // width of 16.
            cursor.x = kMargin + MaxCharWidth;
            cursor.cell = next;
            int c = cursor.Place(WordOf(member), fonts[k], i);
            next = cursor.cell;
            right = std::max(right, cursor.right);
            if (firstTranslation < 0) firstTranslation = c;
            if (k == 0 && firstA < 0) firstA = c;
        });
    }
    // Without an 'a' translation the first translation is taken.
    State.CurrentCell[PaneIndex & 1] = static_cast<int16_t>(firstA >= 0 ? firstA : firstTranslation);
    source->SetCurrent(remembered);
    // The top of the last line is passed: 5 lines of height 16 give 64. The lower bound covers a
    // fill that placed nothing.
    RaiseContent(right, std::max(0, line - 1) * LineHeight);
}

void TQvListBox::FillMorphList() {
    DisplayMode = FormLabels;
    int groups = std::max<int>(0, MorphGroupCount());
    // Drops the old rows and content size, so it must come before the rows are filled and
    // RaiseContent is called.
    AllocRows(groups);
    Measurer measure(*this);
    int right = 0;
    for (int i = 0; i < groups; ++i) {
        TQvItemList& row = Rows[static_cast<size_t>(i)];
        row.Init(1);
        const char* label = MorphGroupLabel(i);
        LineCursor line{row, measure, LineHeight, i * LineHeight};
        line.Place(label != nullptr ? label : "", SDIDecFrame::FontSystem, static_cast<int16_t>(i));
        right = std::max(right, line.right);
    }
    RaiseContent(right, std::max(0, groups - 1) * LineHeight);
    State.MorphRow = 0;
}

void TQvListBox::FillMorphForms(int g) {
    DisplayMode = Forms;
    TheRscMan.SelectPart(0);
    int groups = std::max<int>(0, MorphGroupCount());
    // Rows are made for all groups even when just one is shown, so a row's index stays its group
    // index; the skipped rows are left without cells.
    AllocRows(groups);
    const MEnviron* table = MorphFormsTable();
    Measurer measure(*this);
    int line = 0, right = 0;
    State.MorphCell = 1; // the first form of the first group filled
    for (int i = 0; i < groups; ++i) {
        if (g != -1 && i != g) continue;
        int forms = std::max<int>(0, TheMorpher.FormCount(i));
        TQvItemList& row = Rows[static_cast<size_t>(i)];
        // Cell 0 is the heading and form j is cell j + 1.
        row.Init(forms + 1);
        const char* label = MorphGroupLabel(i);
        if (label == nullptr) label = "";
        LineCursor heading{row, measure, LineHeight, line++ * LineHeight};
        heading.x = kMargin + MaxCharWidth + AveCharWidth;
        heading.Place(label, SDIDecFrame::FontTimesBold, TQvItemList::kSeparator);
        TRect h = row.GetRect(0);
        // Widens the heading's cell by one average character beyond its text; the text's own
        // position stays as placed.
        row.SetRect(0, h.left, h.right + AveCharWidth, h.top, h.bottom);
        right = std::max(right, heading.right);
        for (int j = 0; j < forms; ++j) {
            // Without a forms table each form line is still placed, with an empty text, so the
            // line count does not depend on the table.
            const char* form = table != nullptr ? table->GetForm(TheMorpher.FormSlot(i, j)) : nullptr;
            LineCursor cursor{row, measure, LineHeight, line++ * LineHeight};
            cursor.cell = j + 1;
            // A form the generation left empty shows as the placeholder of an empty form line.
            cursor.Place(form != nullptr ? form : "", SDIDecFrame::FontSystem, TQvItemList::kFormLine);
            right = std::max(right, cursor.right);
        }
    }
    RaiseContent(right, std::max(0, line - 1) * LineHeight);
}

} // namespace quilvera
