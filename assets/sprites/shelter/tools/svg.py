"""A small SVG writer for the shelter art: shapes with a dark outline, flat tones, gradients.

Everything is written in the subset the game's rasteriser draws (rects, circles, ellipses,
polygons, paths, lines, groups with transforms, linear and radial gradients, opacity).
"""
import json
import os

INK = "#26170d"  # the outline of every drawn object


class Svg:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self.count = 0
        # When set, (x, y, w, h): a shape is drawn only when its first point lies inside, so that
        # a piece of a larger drawing can be drawn on its own (the room icons).
        self.only = None

    def _inside(self, x, y):
        if self.only is None:
            return True
        ox, oy, ow, oh = self.only
        return ox <= x <= ox + ow and oy <= y <= oy + oh

    # --- paint -------------------------------------------------------------------------------
    def _id(self):
        self.count += 1
        return "p%d" % self.count

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id()
        s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, '' if a == 1 else ' stop-opacity="%g"' % a)
                    for o, c, a in (st if len(st) == 3 else (st[0], st[1], 1) for st in stops))
        self.defs.append('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (gid, x1, y1, x2, y2, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id()
        s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, '' if a == 1 else ' stop-opacity="%g"' % a)
                    for o, c, a in (st if len(st) == 3 else (st[0], st[1], 1) for st in stops))
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (gid, cx, cy, r, s))
        return "url(#%s)" % gid

    @staticmethod
    def _style(fill, stroke, sw, op, extra=""):
        out = ' fill="%s"' % (fill or "none")
        if stroke:
            out += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
        if op != 1:
            out += ' opacity="%g"' % op
        return out + extra

    # --- shapes ------------------------------------------------------------------------------
    def rect(self, x, y, w, h, fill, stroke=None, sw=3, rx=0, op=1, dash=None):
        if not self._inside(x + w / 2, y + h / 2):
            return
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        self.body.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g"%s/>'
                         % (x, y, w, h, rx, rx, self._style(fill, stroke, sw, op, extra)))

    def circle(self, cx, cy, r, fill, stroke=None, sw=3, op=1):
        if not self._inside(cx, cy):
            return
        self.body.append('<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, self._style(fill, stroke, sw, op)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=3, op=1):
        if not self._inside(cx, cy):
            return
        self.body.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, self._style(fill, stroke, sw, op)))

    def poly(self, points, fill, stroke=None, sw=3, op=1):
        if not self._inside(sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points)):
            return
        pts = " ".join("%g,%g" % p for p in points)
        self.body.append('<polygon points="%s"%s/>' % (pts, self._style(fill, stroke, sw, op)))

    def path(self, d, fill, stroke=None, sw=3, op=1):
        start = d.split()
        if len(start) >= 3 and start[0] == "M" and not self._inside(float(start[1]), float(start[2])):
            return
        self.body.append('<path d="%s"%s/>' % (d, self._style(fill, stroke, sw, op)))

    def line(self, x1, y1, x2, y2, stroke, sw=3, op=1, dash=None):
        if not self._inside((x1 + x2) / 2, (y1 + y2) / 2):
            return
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        self.body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"%s%s/>'
                         % (x1, y1, x2, y2, stroke, sw, '' if op == 1 else ' opacity="%g"' % op, extra))

    def polyline(self, points, stroke, sw=3, op=1):
        if not self._inside(points[0][0], points[0][1]):
            return
        pts = " ".join("%g,%g" % p for p in points)
        self.body.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
                         'stroke-linecap="round"%s/>' % (pts, stroke, sw, '' if op == 1 else ' opacity="%g"' % op))

    def group(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def end(self):
        self.body.append('</g>')

    # --- composite shapes ---------------------------------------------------------------------
    def box(self, x, y, w, h, color, shade, light=None, rx=4, sw=3):
        """An outlined block with a darker lower part and a highlight along its top."""
        self.rect(x, y, w, h, color, INK, sw, rx)
        self.rect(x + sw / 2, y + h * 0.62, w - sw, h * 0.38 - sw / 2, shade, rx=max(0, rx - 2))
        if light:
            self.rect(x + 4, y + 3, w - 8, max(3, h * 0.08), light, rx=2, op=0.55)

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs>%s</svg>\n' % (self.width, self.height, self.width, self.height,
                                                "".join(self.defs), "".join(self.body)))


def save(svg, path, settings=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".svg", "w") as f:
        f.write(svg.svg())
    if settings is not None:
        with open(path + ".json", "w") as f:
            f.write(json.dumps(settings) + "\n")
