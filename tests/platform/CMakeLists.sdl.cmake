# The SDL platform's test; included from tests/CMakeLists.txt.
if(NOT TARGET GTest::gtest_main)
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
add_executable(sdl_platform_test ${CMAKE_CURRENT_LIST_DIR}/sdl_platform_test.cpp)
target_link_libraries(sdl_platform_test PRIVATE vorkanth_platform GTest::gtest_main PkgConfig::SDL2)
target_compile_definitions(sdl_platform_test PRIVATE VORKANTH_DATA_DIR="${VORKANTH_DATA_DIR}")
add_dependencies(sdl_platform_test game_data)
# Without a display the window tests skip themselves; the rest still run.
# The display and sound libraries under SDL keep allocations until exit that
# are not the game's; the headless tests check the game's own memory.
gtest_discover_tests(sdl_platform_test DISCOVERY_TIMEOUT 30
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
