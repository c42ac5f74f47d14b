# tests of the windows (filled in by its own work)
