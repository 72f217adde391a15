#pragma once
// Banner sizes and the SDK's standard position codes.
namespace platform::ads {

// Codes as the SDK numbers them (1 is bottom, 6 is centre).
enum class AdPosition : int {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

class AdSize {
 public:
  static constexpr int FullWidth = -1;

  AdSize(int width, int height) : width(width), height(height) {}
  static AdSize Banner() { return {320, 50}; }
  static AdSize MediumRectangle() { return {300, 250}; }
  // The anchored adaptive size; FullWidth spans the screen.
  static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsAdaptive() const { return adaptive; }
  bool operator==(const AdSize&) const = default;

 private:
  int width;
  int height;
  bool adaptive = false;
};

}  // namespace platform::ads
