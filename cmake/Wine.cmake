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

# Tests that start Wine: the environment above, and the prefix's one wineserver, which the
# fixture `wine` starts before them and stops after them (tests/CMakeLists.txt). With the
# server up, a Wine program starts in a fraction of a second, and the tests run side by side.
function(fjelmira_wine_tests)
    set_property(TEST ${ARGN} APPEND PROPERTY
        ENVIRONMENT_MODIFICATION ${FJELMIRA_WINE_ENVIRONMENT})
    set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()

# Wine tests that change what every program in the prefix sees (the monitors the discovery
# tests seed into the registry, the .html association), or that need Wine's own monitor alone,
# take turns.
function(fjelmira_wine_tests_in_turn)
    fjelmira_wine_tests(${ARGN})
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK wineregistry)
endfunction()
