#pragma once
// The banner across the top of the small tool windows (where the original shows a banner picture): a light
// wash from white to pale blue, on which the windows' blue titles read well.

class QWidget;

namespace selvane::desktop {

// Paints `picture` as the banner, filling its whole place.
void PaintBanner(QWidget& picture);

} // namespace selvane::desktop
