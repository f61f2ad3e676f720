#pragma once
// Speech bubbles and name labels are flavour: one that would lie over a request bubble, a room's
// name row, another one already shown or outside the visible part of the scene stays hidden.
// Request bubbles always show; the nearer figures' speech wins. Plain rectangles in the sprite
// layer's coordinates, so the rule is tested without a window.
#include <optional>
#include <vector>

#include <QRectF>

namespace pirel::app {

struct FigureParts {
  QRectF body;                   // the figure itself
  std::optional<QRectF> bubble;  // its request bubble
  std::optional<QRectF> say;     // where its speech would show
  std::optional<QRectF> label;   // where its name label would show
};

// Per figure: whether its speech and its label may show. A figure so far out of view that its parts
// cannot be seen gets a no for the parts it has and nothing for those it has not (they keep what
// they had); a figure near the view always gets an answer, yes for a part it has not.
struct PartsShown {
  std::optional<bool> say, label;
};

// `nearestFirst`: the figures drawn, the front-most first; `top` and `bottom` bound the visible part
// of the scene; `heads` are what must stay readable: the rooms' name rows and the lobby's shelf.
std::vector<PartsShown> declutter(const std::vector<FigureParts>& nearestFirst, double top, double bottom,
                                  const std::vector<QRectF>& heads);

}  // namespace pirel::app
