/*
 * Runs one ImGui frame per Update and turns its output into textured triangles for DrawList2D.
 * Update clears the previous pass, stops there if nobody subscribes to Drawing, and otherwise
 * feeds the input, opens a window over the whole screen and raises the event inside it. Draw then
 * reads the finished draw data, so it has to follow Update. ImGui works in design units with y
 * down, the engine in pixels with y up, and ToScreen and FeedInput convert between them.
 */
#include "engine/ui/gui/gui_system.h"

#include <bit>
#include <numeric>

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_library.h"

namespace engine {
namespace {

constexpr const char* FONT_FILE = "RobotoCondensed-Regular.ttf";
constexpr float FONT_SIZE = 14;
/// The font is baked larger than its size, because a design unit is several pixels.
constexpr float FONT_OVERSIZE = 2.5f;

// At scale 2 on a screen 1000 pixels high, 100 units from the top becomes 1000 - 200 = 800.
Vector2 ToScreen(float x, float yFromTop, float scale) { return {x * scale, Screen::Size().y - yFromTop * scale}; }

} // namespace

GuiSystem::GuiSystem() = default;

GuiSystem::~GuiSystem() {
    if (_context) ImGui::DestroyContext(_context);
}

void GuiSystem::SetScale(float scale) {
    // FeedInput divides by the scale, so zero and negative values leave the old one in place.
    if (scale > 0) _scale = scale;
}

void GuiSystem::Update() {
    _coversScreen = false;
    _controls.clear();
    _hasRun = Drawing.HasSubscribers();
    if (!_hasRun) return;
    if (!_context) CreateContext();

    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    // The root group, which controls outside any Area fall into. Cell reads the back of this
    // stack, so it must exist before the handlers run.
    _groups.assign(1, {.cellWidth = ImGui::GetIO().DisplaySize.x});
    Guarded(Drawing);
    ImGui::End();
    ImGui::Render();
}

void GuiSystem::Draw(DrawList2D& list) const {
    if (!_hasRun) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            vertices.clear();
            for (const ImDrawIdx index : std::span(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = source->VtxBuffer[index];
                vertices.push_back({ToScreen(vertex.pos.x, vertex.pos.y, _scale),
                                    {vertex.uv.x, vertex.uv.y},
                                    std::bit_cast<Color32>(vertex.col)});
            }
            // The loop above has already looked up each index and written its vertex out in full,
            // so the new indices simply count 0, 1, 2 and so on.
            indices.resize(vertices.size());
            std::iota(indices.begin(), indices.end(), 0);
            const ImVec4 clip = command.ClipRect;
            // Flipping y swaps top and bottom, so the minimum corner comes from the clip's lower
            // edge, w, and the maximum from its upper edge, y.
            const Rect area = Rect::FromMinMax(ToScreen(clip.x, clip.w, _scale), ToScreen(clip.z, clip.y, _scale));
            list.Add(vertices, indices, {.texture = _fontTexture.get(), .clip = area});
        }
    }
}

void GuiSystem::NoteControl(std::string_view text) {
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    const ImVec2 middle((min.x + max.x) / 2, (min.y + max.y) / 2);
    GuiControl& control = _controls.emplace_back(std::string(text));
    // The test uses the current window's clip rectangle, so it must run before the enclosing child
    // window ends.
    if (ImGui::IsRectVisible(middle, middle)) control.point = ToScreen(middle.x, middle.y, _scale);
}

void GuiSystem::CreateContext() {
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.Fonts->AddFontFromFileTTF(FontLibrary::PathOf(FONT_FILE).c_str(), FONT_SIZE * FONT_OVERSIZE);
    // Baked at 14 * 2.5 = 35 pixels and scaled by 1 / 2.5, the font still measures 14 units in
    // layout.
    io.FontGlobalScale = 1 / FONT_OVERSIZE;

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    _fontTexture = std::make_unique<Texture>(width, height, ETextureFormat::Alpha);
    _fontTexture->Write(0, 0, width, height, {pixels, static_cast<size_t>(width * height)});

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FramePadding = {4, 5};
    style.ItemSpacing = {4, 4};
    style.FrameRounding = 3;
    style.Colors[ImGuiCol_Button] = {0.2f, 0.3f, 0.45f, 0.9f};
}

void GuiSystem::FeedInput() const {
    ImGuiIO& io = ImGui::GetIO();
    const Vector2 size = Screen::Size() / _scale;
    io.DisplaySize = {size.x, size.y};
    // ImGui asserts that the time step is above zero, which a frame without elapsed time would
    // break.
    io.DeltaTime = Math::Max(Time::UnscaledDelta(), 0.0001f);

    const std::span<const Touch> touches = Input::Touches();
    const bool isPointing = !touches.empty() && touches.front().phase != ETouchPhase::Canceled;
    const Vector2 position = isPointing ? touches.front().position / _scale : Vector2(0);
    // The first touch plays the mouse. One that is over keeps its position with the button up,
    // which completes a click, while a canceled one moves the mouse out of reach so that nothing
    // is clicked.
    io.MousePos = isPointing ? ImVec2(position.x, size.y - position.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = isPointing && !touches.front().IsOver();
}

} // namespace engine
