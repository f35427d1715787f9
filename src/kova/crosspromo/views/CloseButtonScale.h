#pragma once

namespace wisp {

/// In the teacher-approved mode, the way out of every view is there from the start, and this much larger.
inline constexpr float TeacherApprovedCloseScale = 1.5f;

} // namespace wisp
