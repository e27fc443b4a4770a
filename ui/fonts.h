// The fonts that the form names, as this platform can draw them.
#pragma once

namespace solveur {

// The form is designed in "MS Sans Serif", which Linux lacks. Fontconfig's
// fallback, DejaVu Sans, is about 15 % wider and cuts the long title off;
// Liberation Sans has close metrics, but Qt only picks it when told to.
//
// The form's fonts also take no glyphs from other fonts (Unit1.ui sets
// NoFontMerging): Liberation Sans has every character of the window's texts,
// and looking up fallback fonts is a good part of the start-up. A character
// typed into a field that it lacks shows as a box there; the error box, in
// the platform's font, still quotes it as typed.
void SubstituteDesignedFonts();

}  // namespace solveur
