/*
 * Entry point that runs the editor with the velmoret build's settings.
 */
#include "app/BuildSettings.h"
#include "app/main/runEditor.h"

int main(int argc, char** argv)
{
    return runEditor(argc, argv, velmoretSettings());
}
