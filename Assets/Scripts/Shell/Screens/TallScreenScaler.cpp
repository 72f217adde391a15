#include "Scripts/Shell/Screens/TallScreenScaler.h"

#include "Scripts/Shell/Screens/ScreenAspect.h"
#include "engine/core/GameObject.h"

void TallScreenScaler::Awake() {
  rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  float aspect = ScreenAspect::Current();
  float scale;
  if (aspect <= 0.5f)
    scale = scaleVaryThin;
  else if (aspect <= 0.625f)
    scale = scaleThin;
  else
    return;
  // The anchored position takes the thin factor on both kinds of tall screen.
  if (changeAnchoredPosition && rectTransform)
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() * scaleThin);
  transform()->SetLocalScale(transform()->localScale() * scale);
}
