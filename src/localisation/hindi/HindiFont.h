#pragma once

namespace wisp {

class FontLibrary;

/// Supplies the pre-shaped Hindi font as a virtual one: each of its codes is drawn as the cluster that it
/// stands for.
void DefineHindiFont(FontLibrary& fonts);

} // namespace wisp
