# The generated default data folder, checked against the sprite manifest.
if(NOT TARGET GTest::gtest_main)
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

add_executable(make_data_test ${CMAKE_CURRENT_LIST_DIR}/make_data_test.cpp)
target_link_libraries(make_data_test PRIVATE vorkanth_data_manifest PNG::PNG GTest::gtest_main)
target_compile_definitions(make_data_test PRIVATE
  VORKANTH_DATA_DIR="${VORKANTH_DATA_DIR}"
  VORKANTH_SPRITE_MANIFEST="${VORKANTH_SPRITE_MANIFEST}"
  VORKANTH_MAKE_DATA="$<TARGET_FILE:make_data>")
add_dependencies(make_data_test game_data)
gtest_discover_tests(make_data_test DISCOVERY_MODE PRE_TEST)

# The generated corridors: tile maps, wave scripts and reward lists.
add_executable(corridor_maps_test ${CMAKE_CURRENT_LIST_DIR}/corridor_maps_test.cpp)
target_link_libraries(corridor_maps_test PRIVATE GTest::gtest_main)
target_compile_definitions(corridor_maps_test PRIVATE
  VORKANTH_DATA_DIR="${VORKANTH_DATA_DIR}"
  VORKANTH_MAKE_MAPS="$<TARGET_FILE:make_maps>")
add_dependencies(corridor_maps_test game_data)
gtest_discover_tests(corridor_maps_test DISCOVERY_MODE PRE_TEST)
