# The web page against the native program. web_build compiles the page with emscripten into
# build/web (web/build.sh); web_sweep compares the wasm core's reports and screens with the native
# ones over a sweep of equations; web_page, web_site, web_views, web_practice, web_surface and
# web_access drive the page in headless Chromium. Each is skipped (77) when emscripten, node or
# chromium is missing.
add_subdirectory(${PROJECT_SOURCE_DIR}/web/sweep ${CMAKE_BINARY_DIR}/web-sweep)

set(CONIC_WEB_BUILD ${CMAKE_BINARY_DIR}/web)
add_test(NAME web_build
  COMMAND bash ${PROJECT_SOURCE_DIR}/web/build.sh ${CONIC_WEB_BUILD} --if-tools)
set_tests_properties(web_build PROPERTIES FIXTURES_SETUP conic_web SKIP_RETURN_CODE 77
  TIMEOUT 900)

add_test(NAME web_sweep
  COMMAND bash ${PROJECT_SOURCE_DIR}/web/test/sweep.sh $<TARGET_FILE:conic_fingerprint>
          ${CONIC_WEB_BUILD})
# The sweep runs one shard per core, so it runs alone rather than slow the timed tests down.
set_tests_properties(web_sweep PROPERTIES FIXTURES_REQUIRED conic_web SKIP_RETURN_CODE 77
  TIMEOUT 1200 RUN_SERIAL TRUE)

if(TARGET conic)
  add_test(NAME web_page
    COMMAND bash ${PROJECT_SOURCE_DIR}/web/test/page.sh $<TARGET_FILE:conic> ${CONIC_WEB_BUILD})
  set_tests_properties(web_page PROPERTIES FIXTURES_REQUIRED conic_web SKIP_RETURN_CODE 77
    TIMEOUT 600)
  # The site around the program: screens, touch, language, accessibility, offline, and the
  # report of its size and load time.
  add_test(NAME web_site
    COMMAND bash ${PROJECT_SOURCE_DIR}/web/test/page.sh $<TARGET_FILE:conic> ${CONIC_WEB_BUILD}
            site.mjs)
  set_tests_properties(web_site PROPERTIES FIXTURES_REQUIRED conic_web SKIP_RETURN_CODE 77
    TIMEOUT 600)
  # The solution and teacher views against conic solve, conic figure and conic generate.
  add_test(NAME web_views
    COMMAND bash ${PROJECT_SOURCE_DIR}/web/test/page.sh $<TARGET_FILE:conic> ${CONIC_WEB_BUILD}
            views.mjs)
  set_tests_properties(web_views PROPERTIES FIXTURES_REQUIRED conic_web SKIP_RETURN_CODE 77
    TIMEOUT 600)
  # The practice view against conic generate, conic solve and conic check.
  add_test(NAME web_practice
    COMMAND bash ${PROJECT_SOURCE_DIR}/web/test/page.sh $<TARGET_FILE:conic> ${CONIC_WEB_BUILD}
            practice.mjs)
  set_tests_properties(web_practice PROPERTIES FIXTURES_REQUIRED conic_web SKIP_RETURN_CODE 77
    TIMEOUT 600)
  # A surface in the solution view: conic solve's and conic figure's bytes, and its figure turned
  # by the mouse, a finger and the keys.
  add_test(NAME web_surface
    COMMAND bash ${PROJECT_SOURCE_DIR}/web/test/page.sh $<TARGET_FILE:conic> ${CONIC_WEB_BUILD}
            surface.mjs)
  set_tests_properties(web_surface PROPERTIES FIXTURES_REQUIRED conic_web SKIP_RETURN_CODE 77
    TIMEOUT 600)
  # The page on a phone and a laptop with the keyboard alone and a screen reader.
  add_test(NAME web_access
    COMMAND bash ${PROJECT_SOURCE_DIR}/web/test/page.sh $<TARGET_FILE:conic> ${CONIC_WEB_BUILD}
            access.mjs)
  set_tests_properties(web_access PROPERTIES FIXTURES_REQUIRED conic_web SKIP_RETURN_CODE 77
    TIMEOUT 600)
endif()
