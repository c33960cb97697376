#pragma once

namespace qd {

enum class HexagonState { Default, Active, Highlighted, Hidden };
/// Whose colours a cell takes.
enum class HexagonContext { Default, Player, Opponent };
enum class SegmentType { Default, Green, Red };
enum class GridRenderMode { RenderAll, RenderOnlyActive };

} // namespace qd
