# The program is named apart from the window library it measures.
add_executable(brenvola_app_bench ${CMAKE_CURRENT_SOURCE_DIR}/brenvola_app.cpp)
target_link_libraries(brenvola_app_bench PRIVATE brenvola_app benchmark::benchmark)

# The timing diagram: its sample per tick (core) and its drawing (window library).
add_executable(brenvola_cronograma_bench ${CMAKE_CURRENT_SOURCE_DIR}/brenvola_cronograma.cpp)
target_link_libraries(brenvola_cronograma_bench PRIVATE brenvola_app benchmark::benchmark)
