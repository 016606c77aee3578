# How this build starts Wine, in one place: every Wine-run test takes this environment, and
# scripts run by hand (scripts/compare-samples.py) read the same settings from
# wine-environment.txt in the build folder. One prefix per build folder, never a developer's
# ~/.wine; 64-bit; no debug output; no Mono or Gecko installers (they would ask for downloads)
# and no menu entries; no display; a UTF-8 locale, since Wine reads the arguments in the
# locale's character set and Norwegian letters in a path need UTF-8.
set(FJELMIRA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(FJELMIRA_WINE_ENVIRONMENT
    WINEPREFIX=set:${FJELMIRA_WINE_PREFIX}
    WINEARCH=set:win64
    WINEDEBUG=set:-all
    WINEDLLOVERRIDES=set:mscoree,mshtml,winemenubuilder.exe=d
    DISPLAY=unset:
    WAYLAND_DISPLAY=unset:
    LC_ALL=set:C.UTF-8)

list(JOIN FJELMIRA_WINE_ENVIRONMENT "\n" FJELMIRA_WINE_ENVIRONMENT_LINES)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-environment.txt
    CONTENT "${FJELMIRA_WINE_ENVIRONMENT_LINES}\n" @ONLY)

# Tests that start Wine: the environment above, the prefix made first (fixture `wine`), and one
# at a time, because a harness stops the prefix's wineserver when it ends and the discovery
# tests seed monitors into its registry for as long as they run.
function(fjelmira_wine_tests)
    set_tests_properties(${ARGN} PROPERTIES
        ENVIRONMENT_MODIFICATION "${FJELMIRA_WINE_ENVIRONMENT}"
        FIXTURES_REQUIRED wine
        RESOURCE_LOCK wineprefix)
endfunction()
