/*
 * Turns a timeline into three reports: an aligned text table, CSV rows and a PNG plot. The two
 * text forms walk the milestones, while the plot also draws the samples as curves. All three write
 * times through the same clock format. One table of names, colours and member pointers drives the
 * plot's value scale, its curves and the resource part of its legend. The plot is drawn in a
 * separate step, so that its drawing objects are gone before the graphics libraries' global caches
 * are torn down.
 */
#include "tools/balance_sim/sim_timeline.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

namespace {

std::string Clock(double seconds) {
    const auto total = static_cast<long long>(std::llround(std::max(0.0, seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    return text;
}

// The member pointer lets a loop read the matching amount with `held.*field`, so a new row here
// reaches the scale, curves and legend together. The text table and the CSV name their fields
// themselves.
struct Series {
    const char* name;
    double r, g, b;
    int ResourcesAmount::*field;
};

constexpr Series series[] = {
    {"gold", 0.85, 0.65, 0.10, &ResourcesAmount::gold},
    {"wood", 0.45, 0.30, 0.15, &ResourcesAmount::wood},
    {"rocks", 0.45, 0.50, 0.58, &ResourcesAmount::rocks},
    {"gems", 0.30, 0.70, 0.85, &ResourcesAmount::gems},
};

}  // namespace

std::string FormatTable(const SimTimeline& timeline) {
    std::ostringstream out;
    char line[160];
    // The header and the rows below use the same column widths, so change both formats together.
    // The widths are minimums: a longer milestone name pushes the rest of its row to the right.
    std::snprintf(line, sizeof line, "%-10s %-9s %-22s %7s %7s %7s %5s\n", "time", "kind", "milestone", "gold", "wood",
                  "rocks", "gems");
    out << line;
    for (const SimMilestone& m : timeline.milestones) {
        std::snprintf(line, sizeof line, "%-10s %-9s %-22s %7d %7d %7d %5d\n", Clock(m.seconds).c_str(), m.kind.c_str(),
                      m.what.c_str(), m.held.gold, m.held.wood, m.held.rocks, m.held.gems);
        out << line;
    }
    out << "played " << Clock(timeline.secondsPlayed) << " of game time, " << timeline.milestones.size()
        << " milestones\n";
    return out.str();
}

std::string FormatCsv(const SimTimeline& timeline) {
    std::ostringstream out;
    out << "seconds,time,kind,milestone,gold,wood,rocks,gems\n";
    for (const SimMilestone& m : timeline.milestones) {
        out << std::llround(m.seconds) << ',' << Clock(m.seconds) << ',' << m.kind << ',' << m.what << ','
            << m.held.gold << ',' << m.held.wood << ',' << m.held.rocks << ',' << m.held.gems << '\n';
    }
    return out.str();
}

namespace {

cairo_status_t DrawPlot(const SimTimeline& timeline, const std::string& path);

}  // namespace

bool WritePlot(const SimTimeline& timeline, const std::string& path, std::string& error) {
    // The surface and context are destroyed when this call returns. That has to come first,
    // because cairo's static data may be reset only when no cairo objects remain.
    const cairo_status_t status = DrawPlot(timeline, path);
    // The text's font lookup keeps caches for the life of the program: let go of them, as the plot
    // is the only drawing the simulator does.
    cairo_debug_reset_static_data();
    // Comes after cairo's reset, since cairo's font caches hold fontconfig objects that must be
    // released first.
    FcFini();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        return false;
    }
    return true;
}

namespace {

cairo_status_t DrawPlot(const SimTimeline& timeline, const std::string& path) {
    constexpr int width = 1400;
    constexpr int height = 800;
    constexpr double left = 80, right = 220, top = 40, bottom = 70;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(picture.get()), &cairo_destroy);
    cairo_t* cr = pen.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);

    // The floors of 60 seconds here and 10 units below keep the divisions in X and Y away from
    // zero when nothing was played or held.
    const double span = std::max(60.0, timeline.secondsPlayed);
    int topValue = 10;
    for (const SimSample& s : timeline.samples) {
        for (const Series& kind : series) topValue = std::max(topValue, s.held.*kind.field);
    }
    const double plotW = width - left - right, plotH = height - top - bottom;
    // The plot area is 1100 by 690 pixels. With a span of 3600 seconds, 1800 lands at x = 80 + 550
    // = 630. Cairo's y grows downwards, so Y flips the value: 0 lies on the bottom edge at 730,
    // and the highest amount stays about 5% below the top.
    const auto X = [&](double seconds) { return left + plotW * seconds / span; };
    const auto Y = [&](double value) { return top + plotH * (1.0 - value / (topValue * 1.05)); };

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    // Axes with hour (or ten-minute) ticks and value ticks.
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, left, top, plotW, plotH);
    cairo_stroke(cr);
    // A two-hour play gets half-hour ticks, from 0:00 to 2:00. The extra second in the loop's
    // limit keeps the last tick when play stopped just short of it, as at 7199.5.
    const double step = span > 4 * 3600 ? 3600 : span > 3600 ? 1800 : 600;
    for (double t = 0; t <= span + 1; t += step) {
        cairo_move_to(cr, X(t), top + plotH);
        cairo_line_to(cr, X(t), top + plotH + 6);
        cairo_stroke(cr);
        // Cuts the last three characters, the ":ss", so 1:30:00 reads 1:30.
        const std::string label = Clock(t).substr(0, Clock(t).size() - 3);
        cairo_move_to(cr, X(t) - 14, top + plotH + 22);
        cairo_show_text(cr, label.c_str());
    }
    for (int i = 0; i <= 5; ++i) {
        // Divides the scaled height, not the highest amount: with 100 as the highest, the ticks
        // stand at 0, 21, 42, 63, 84 and 105, the last on the top edge.
        const double value = topValue * 1.05 * i / 5.0;
        cairo_move_to(cr, left - 6, Y(value));
        cairo_line_to(cr, left, Y(value));
        cairo_stroke(cr);
        cairo_move_to(cr, 8, Y(value) + 4);
        cairo_show_text(cr, std::to_string(static_cast<int>(value)).c_str());
    }
    cairo_move_to(cr, left + plotW / 2 - 60, height - 20);
    cairo_show_text(cr, "game time (h:mm)");
    cairo_move_to(cr, left, 25);
    cairo_set_font_size(cr, 16);
    cairo_show_text(cr, "vastholm-sim: resources held and milestones reached");
    cairo_set_font_size(cr, 11);

    // Milestones: castle levels in red, battles in green, other buildings in grey.
    for (const SimMilestone& m : timeline.milestones) {
        if (m.kind == "castle") {
            cairo_set_source_rgba(cr, 0.8, 0.1, 0.1, 0.8);
        } else if (m.kind == "battle") {
            cairo_set_source_rgba(cr, 0.1, 0.6, 0.2, 0.7);
        } else {
            cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.35);
        }
        cairo_move_to(cr, X(m.seconds), top);
        cairo_line_to(cr, X(m.seconds), top + plotH);
        cairo_stroke(cr);
        if (m.kind != "building") {
            cairo_save(cr);
            // The position is set before the turn, because coordinates given afterwards would be
            // rotated too. The restore undoes the turn for the next line.
            cairo_move_to(cr, X(m.seconds) + 3, top + 12);
            cairo_rotate(cr, M_PI / 2);
            cairo_show_text(cr, m.what.c_str());
            cairo_restore(cr);
        }
    }
    // The resources.
    cairo_set_line_width(cr, 2.0);
    for (const Series& kind : series) {
        cairo_set_source_rgb(cr, kind.r, kind.g, kind.b);
        bool first = true;
        // Joins the samples in their stored order, so they must be in time order for the curve to
        // run left to right.
        for (const SimSample& s : timeline.samples) {
            if (first) cairo_move_to(cr, X(s.seconds), Y(s.held.*kind.field));
            else cairo_line_to(cr, X(s.seconds), Y(s.held.*kind.field));
            first = false;
        }
        cairo_stroke(cr);
    }
    // The legend.
    cairo_set_font_size(cr, 14);
    double y = top + 20;
    for (const Series& kind : series) {
        cairo_set_source_rgb(cr, kind.r, kind.g, kind.b);
        cairo_rectangle(cr, width - right + 20, y - 10, 24, 10);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, width - right + 52, y);
        cairo_show_text(cr, kind.name);
        y += 24;
    }
    // The number only picks a colour below, by exact comparison with the same literal; change both
    // together.
    const std::pair<const char*, double> marks[] = {{"castle level", 0.8}, {"battle won", 0.6}, {"building level", 0.5}};
    for (const auto& [name, shade] : marks) {
        if (shade == 0.8) cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
        else if (shade == 0.6) cairo_set_source_rgb(cr, 0.1, 0.6, 0.2);
        else cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_move_to(cr, width - right + 20, y - 5);
        cairo_line_to(cr, width - right + 44, y - 5);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, width - right + 52, y);
        cairo_show_text(cr, name);
        y += 24;
    }

    // Pending drawing must reach the pixels before they are written. The returned status also
    // carries an earlier error of the surface.
    cairo_surface_flush(picture.get());
    return cairo_surface_write_to_png(picture.get(), path.c_str());
}

}  // namespace
