# `conic generate` in WebAssembly under node against the native program, byte for byte (skipped
# without emscripten or node; compiles its own small wasm build, no web page).
add_test(NAME e2e.generate.WasmMatchesNative
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/generate_wasm_e2e.sh $<TARGET_FILE:conic>
          ${CMAKE_BINARY_DIR}/generate-wasm)
set_tests_properties(e2e.generate.WasmMatchesNative PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
