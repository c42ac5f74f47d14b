# tests of the answers list (filled in by its own work)
