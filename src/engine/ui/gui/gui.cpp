/*
 * Wraps ImGui in controls and scoped groups that lay themselves out by the stack of groups in
 * GuiSystem. A control opens a Cell, which takes the next place in the innermost group, pushes
 * that place as an ImGui ID and reads the width to fill. A group takes a cell of its parent in the
 * same way, then pushes a group of its own, and its destructor undoes this. Sizes known only after
 * the contents are stored under the group's ID for the next frame.
 */
#include "engine/ui/gui/gui.h"

#include <imgui.h>

#include "engine/core/global.h"
#include "engine/ui/gui/gui_system.h"

namespace engine::Gui {
namespace {

constexpr float BOX_PADDING = 4;
constexpr ImU32 BOX_COLOR = IM_COL32(0, 0, 0, 150);

std::vector<GuiGroup>& Groups() { return Global<GuiSystem>().Groups(); }

/// Gives the next control an identity by its place in its group, since texts repeat and change, and a width.
class Cell {
public:
    explicit Cell(std::string_view text = {}) : _text(text) {
        GuiGroup& group = Groups().back();
        if (group.isRow && group.count > 0) ImGui::SameLine();
        ImGui::PushID(group.count++);
        width = group.cellWidth;
    }
    Cell(const Cell&) = delete;
    ~Cell() {
        // Runs after the control is submitted, because NoteControl reads the rectangle of ImGui's
        // last item. Sliders and groups pass no text and so are not listed.
        if (!_text.empty()) Global<GuiSystem>().NoteControl(_text);
        ImGui::PopID();
    }

    float width;

private:
    std::string_view _text;
};

/// A group is laid out before its contents are known, so it goes by what it measured in the previous frame.
float& RememberedMeasure() { return *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("measure")); }

float BeginGroup() {
    const float width = Cell().width;
    // The temporary Cell has already popped its ID and raised the count, so count - 1 pushes the
    // same ID again, now until EndGroup.
    ImGui::PushID(Groups().back().count - 1);
    return width;
}

void EndGroup() {
    Groups().pop_back();
    ImGui::PopID();
}

void BeginChild(ImVec2 size, ImGuiWindowFlags flags) {
    ImGui::BeginChild("child", size, false, flags);
    Groups().push_back({.cellWidth = ImGui::GetContentRegionAvail().x});
}

// ImGui hashes only what follows the ###, so a control keeps its identity when its text changes.
std::string Caption(std::string_view text) { return std::string(text) + "###control"; }

} // namespace

Event<>& Drawing() { return Global<GuiSystem>().Drawing; }

void SetScale(float scale) { Global<GuiSystem>().SetScale(scale); }

Area::Area(const Rect& rect, bool isOpaque) {
    BeginGroup();
    ImGui::SetCursorPos({rect.x, rect.y});
    ImGui::SetNextWindowBgAlpha(isOpaque ? 1 : 0);
    BeginChild({rect.width, rect.height}, ImGuiWindowFlags_NoScrollbar);
}

Area::~Area() {
    // The child ends first, since the ID that EndGroup pops is on the parent window's stack.
    ImGui::EndChild();
    EndGroup();
}

Box::Box() {
    const float width = BeginGroup();
    ImGui::BeginGroup();
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // The backing must be drawn before the contents to lie beneath them, so it uses the previous
    // frame's height, which is 0 at first.
    ImGui::GetWindowDrawList()->AddRectFilled(corner, {corner.x + width, corner.y + RememberedMeasure()}, BOX_COLOR, 3);
    ImGui::Dummy({width, 0});
    ImGui::Indent(BOX_PADDING);
    Groups().push_back({.cellWidth = width - 2 * BOX_PADDING});
}

Box::~Box() {
    ImGui::Unindent(BOX_PADDING);
    ImGui::Dummy({0, 0});
    ImGui::EndGroup();
    // ImGui's group is now the last item, and the box's ID is still pushed, so the constructor
    // will find this height.
    RememberedMeasure() = ImGui::GetItemRectSize().y;
    EndGroup();
}

Row::Row() {
    const float width = BeginGroup();
    ImGui::BeginGroup();
    // With 3 controls remembered, a width of 200 and a spacing of 4, each gets (200 - 8) / 3 = 64.
    // A new row remembers none and gives each control the full width for one frame.
    const float count = Math::Max(RememberedMeasure(), 1);
    Groups().push_back({.cellWidth = (width - ImGui::GetStyle().ItemSpacing.x * (count - 1)) / count, .isRow = true});
}

Row::~Row() {
    ImGui::EndGroup();
    RememberedMeasure() = static_cast<float>(Groups().back().count);
    EndGroup();
}

ScrollView::ScrollView(Vector2& position, float width) : _position(position) {
    const float available = BeginGroup();
    // The destructor writes one offset to both the caller's position and the measure, so a
    // difference means that the caller has changed the position since.
    const bool wasMovedByCaller = position.y != RememberedMeasure();
    BeginChild({width > 0 ? Math::Min(width, available) : available, -BOX_PADDING},
               ImGuiWindowFlags_AlwaysVerticalScrollbar);
    if (wasMovedByCaller) ImGui::SetScrollY(position.y);
}

ScrollView::~ScrollView() {
    _position = {0, ImGui::GetScrollY()};
    ImGui::EndChild();
    RememberedMeasure() = _position.y;
    EndGroup();
}

Disabled::Disabled(bool isDisabled) { ImGui::BeginDisabled(isDisabled); }

Disabled::~Disabled() { ImGui::EndDisabled(); }

void Label(std::string_view text, Color color) {
    const Cell cell(text);
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + cell.width);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

bool Button(std::string_view text) {
    const Cell cell(text);
    return ImGui::Button(Caption(text).c_str(), {cell.width, 0});
}

bool Button(const Rect& rect, std::string_view text) {
    const Area area(rect);
    const Cell cell(text);
    return ImGui::Button(Caption(text).c_str(), {rect.width, rect.height});
}

bool InvisibleButton(const Rect& rect) {
    const Area area(rect);
    return ImGui::InvisibleButton("control", {rect.width, rect.height});
}

bool Toggle(bool isOn, std::string_view text) {
    const Cell cell(text);
    ImGui::Checkbox(Caption(text).c_str(), &isOn);
    return isOn;
}

float Slider(float value, float min, float max) {
    const Cell cell;
    ImGui::SetNextItemWidth(cell.width);
    ImGui::SliderFloat("##control", &value, min, max, "", ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    return value;
}

int SelectionGrid(int selected, std::span<const std::string> texts, int columns) {
    const int count = static_cast<int>(texts.size());
    columns = Math::Max(columns, 1);
    int chosen = selected;
    // Five texts in two columns make rows of 2, 2 and 1, and the lone button widens to the whole
    // row.
    for (int first = 0; first < count; first += columns) {
        const Row row;
        for (int i = first; i < Math::Min(first + columns, count); ++i) {
            const ImGuiCol look = i == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button;
            ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(look));
            if (Button(texts[i])) chosen = i;
            ImGui::PopStyleColor();
        }
    }
    return chosen;
}

} // namespace engine::Gui
