target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/seiten_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vorlage_test.cpp
)
