# The test compares the committed library with the generator's own table of symbols, so it
# builds the generator's drawing code in, and reads the library where the build copies it.
set(librarygen_dir ${PROJECT_SOURCE_DIR}/resources/librarygen)
file(GLOB librarygen_sources CONFIGURE_DEPENDS ${librarygen_dir}/*.cpp)
list(REMOVE_ITEM librarygen_sources ${librarygen_dir}/main.cpp)
target_sources(${TEST_NAME} PRIVATE ${librarygen_sources})
target_include_directories(${TEST_NAME} PRIVATE ${librarygen_dir})
add_dependencies(${TEST_NAME} velin_library)
