// The report's style sheet, inside the page so the file stands alone. Print drops the shadow,
// the width limit and the dark hex block.
#include "htmlreport/HtmlReport.h"

namespace fjelmira {

// The page's header, facts grid, modes table, badges, lists and raw hex block take their look from
// the classes set here: badge ok and warn, pref, num, facts, fact, plain, logo and logo-fallback.
std::string_view HtmlReport::StyleSheet() {
    // In the facts grid, the card's content width within the 1000 px page is 1000 − 80 − 2 − 48 =
    // 870 px. Three 215 px columns with two 28 px gaps take 701 px; four would need 944 px. So at
    // full width the grid has three columns, stretched to fill the row.
    static constexpr std::string_view kStyle =
        "<style>\n"
        "  :root { --ink:#141618; --muted:#6b7280; --line:#e3e6ea; --bg:#fff; --accent:#0f172a; "
        "--chip:#f3f5f7; }\n"
        "  * { box-sizing:border-box; }\n"
        "  body { margin:0; background:#f6f7f9; color:var(--ink);\n"
        "         font:15px/1.55 \"Segoe UI\",-apple-system,Roboto,Helvetica,Arial,sans-serif; }\n"
        "  .page { max-width:1000px; margin:0 auto; background:var(--bg); padding:32px 40px "
        "56px;\n"
        "          box-shadow:0 1px 3px rgba(0,0,0,.08); }\n"
        "  header { display:flex; align-items:flex-end; justify-content:space-between;\n"
        "           gap:24px; border-bottom:3px solid var(--accent); padding-bottom:16px; }\n"
        "  .logo { height:64px; width:auto; }\n"
        "  .logo-fallback { font:700 22px/1.1 \"Segoe UI\",sans-serif; letter-spacing:.06em; }\n"
        "  .logo-fallback span { font-weight:400; font-size:15px; letter-spacing:.22em; }\n"
        "  .meta { text-align:right; font-size:13px; color:var(--muted); }\n"
        "  h1 { font-size:22px; margin:28px 0 4px; letter-spacing:-.01em; }\n"
        "  h2 { font-size:16px; margin:32px 0 10px; padding-bottom:6px; border-bottom:1px solid "
        "var(--line); }\n"
        "  h3 { font-size:13px; text-transform:uppercase; letter-spacing:.08em; "
        "color:var(--muted); margin:20px 0 8px; }\n"
        "  .sub { color:var(--muted); margin:0 0 8px; }\n"
        "  .card { border:1px solid var(--line); border-radius:8px; padding:20px 24px; "
        "margin-top:24px; }\n"
        "  .facts { display:grid; grid-template-columns:repeat(auto-fit,minmax(215px,1fr)); "
        "gap:14px 28px; margin:14px 0 4px; }\n"
        "  .fact .k { font-size:11px; text-transform:uppercase; letter-spacing:.07em; "
        "color:var(--muted); }\n"
        "  .fact .v { font-weight:600; }\n"
        "  table { border-collapse:collapse; width:100%; font-size:14px; margin-top:6px; }\n"
        "  th { text-align:left; font-size:11px; text-transform:uppercase; letter-spacing:.07em;\n"
        "       color:var(--muted); border-bottom:1px solid var(--line); padding:6px 10px 6px 0; "
        "font-weight:600; }\n"
        "  td { padding:5px 10px 5px 0; border-bottom:1px solid #f2f4f6; }\n"
        "  td.num { font-variant-numeric:tabular-nums; }\n"
        "  tr.pref td { background:#fffbeb; font-weight:600; }\n"
        "  .badge { display:inline-block; font-size:11px; padding:1px 7px; border-radius:999px;\n"
        "           background:var(--chip); color:var(--muted); margin-left:6px; }\n"
        "  .badge.ok { background:#dcfce7; color:#15803d; }\n"
        "  .badge.warn { background:#fee2e2; color:#b91c1c; }\n"
        "  ul.plain { margin:6px 0; padding-left:18px; }\n"
        "  ul.plain li { margin:2px 0; }\n"
        "  pre { font:12px/1.45 \"Cascadia Mono\",Consolas,monospace; background:#0f172a; "
        "color:#cbd5e1;\n"
        "        padding:14px 16px; border-radius:6px; overflow-x:auto; }\n"
        "  details { margin-top:10px; } summary { cursor:pointer; color:var(--muted); "
        "font-size:13px; }\n"
        "  footer { margin-top:44px; padding-top:14px; border-top:1px solid var(--line);\n"
        "           font-size:12px; color:var(--muted); display:flex; "
        "justify-content:space-between; }\n"
        "  @media print { body{background:#fff} .page{box-shadow:none;max-width:none} "
        "pre{background:#f4f4f5;color:#111} }\n"
        "</style>";
    // The view points into a string literal with static storage, so it stays valid after the call
    // and can be kept without copying.
    return kStyle;
}

}  // namespace fjelmira
